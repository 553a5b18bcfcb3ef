#include "settings/NV900SettingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NV900SettingForm::NV900SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NV900SettingForm"));
    resize(320, 360);
    auto *title = new QLabel(tr("Camera Settings"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &NV900SettingForm::nv900SettingFormClose);
    hide();
}

NV900SettingForm::~NV900SettingForm() = default;

void NV900SettingForm::nv900SettingFormShow(int model)
{
    m_model = model;
    m_placement.centreInWindow(this);
    show();
    raise();
}

void NV900SettingForm::nv900SettingFormClose()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit closeNV900SettingForm();
    m_closing = false;
}

void NV900SettingForm::setCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void NV900SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}
