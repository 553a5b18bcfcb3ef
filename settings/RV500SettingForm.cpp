#include "settings/RV500SettingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

RV500SettingForm::RV500SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RV500SettingForm"));
    resize(320, 240);
    auto *title = new QLabel(tr("Camera Settings"), this);
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    auto *focusLabel = new QLabel(tr("Focus"), this);
    m_focusSlider = new QSlider(Qt::Horizontal, this);
    m_focusSlider->setObjectName(QStringLiteral("focusSlider"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_pictureLabel);
    layout->addWidget(focusLabel);
    layout->addWidget(m_focusSlider);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &RV500SettingForm::rv500SettingFormClose);
    hide();
}

RV500SettingForm::~RV500SettingForm() = default;

void RV500SettingForm::rv500SettingFormShow()
{
    m_placement.centreInWindow(this);
    show();
    raise();
}

void RV500SettingForm::rv500SettingFormClose()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit CloseRV500SettingForm();
    m_closing = false;
}

void RV500SettingForm::initialize(RV500Parameter parameter)
{
    m_parameter = parameter;
    m_pictureLabel->setText(tr("%1 x %2, %3 fps")
                                .arg(parameter.videoWidth)
                                .arg(parameter.videoHeight)
                                .arg(parameter.frameRate, 0, 'f', 1));
    const QSignalBlocker blocker(m_focusSlider);
    m_focusSlider->setRange(parameter.focusMin, std::max(parameter.focusMin, parameter.focusMax));
    m_focusSlider->setValue(parameter.focusValue);
}

void RV500SettingForm::setSettingEnable(bool enabled)
{
    m_settingsEnabled = enabled;
    m_focusSlider->setEnabled(enabled);
}

void RV500SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}
