#include "settings/FX200SettingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FX200SettingForm::FX200SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FX200SettingForm"));
    resize(320, 360);
    auto *title = new QLabel(tr("Camera Settings"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &FX200SettingForm::fx200SettingFormClose);
    hide();
}

FX200SettingForm::~FX200SettingForm() = default;

void FX200SettingForm::fx200SettingFormShow()
{
    m_placement.centreInWindow(this);
    show();
    raise();
}

void FX200SettingForm::fx200SettingFormClose()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit CloseFX200SettingForm();
    m_closing = false;
}

void FX200SettingForm::setCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void FX200SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}
