#include "settings/NV900SettingForm.h"

#include <QPushButton>

NV900SettingForm::NV900SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this)
{
    setObjectName(QStringLiteral("NV900SettingForm"));
    resize(320, 360);
    m_frame.addStretch();
    connect(m_frame.closeButton(), &QPushButton::clicked, this,
        &NV900SettingForm::nv900SettingFormClose);
    hide();
}

NV900SettingForm::~NV900SettingForm() = default;

void NV900SettingForm::nv900SettingFormShow(int model)
{
    m_model = model;
    m_frame.show();
}

void NV900SettingForm::nv900SettingFormClose()
{
    m_frame.close([this] { emit closeNV900SettingForm(); });
}

void NV900SettingForm::setCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void NV900SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}
