#include "settings/TR410SettingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TR410SettingForm::TR410SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TR410SettingForm"));
    resize(320, 360);
    auto *title = new QLabel(tr("Camera Settings"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &TR410SettingForm::CloseTR410SettingForm);
    hide();
}

TR410SettingForm::~TR410SettingForm() = default;

void TR410SettingForm::TR410SettingFormShow(int model)
{
    m_model = model;
    m_placement.centreInWindow(this);
    show();
    raise();
}

void TR410SettingForm::CloseTR410SettingForm()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit TR410SettingFormClose();
    m_closing = false;
}

void TR410SettingForm::SetCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void TR410SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}
