#include "settings/FX200SettingForm.h"

#include <QPushButton>

FX200SettingForm::FX200SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this)
{
    setObjectName(QStringLiteral("FX200SettingForm"));
    resize(320, 360);
    m_frame.addStretch();
    connect(m_frame.closeButton(), &QPushButton::clicked, this,
        &FX200SettingForm::fx200SettingFormClose);
    hide();
}

FX200SettingForm::~FX200SettingForm() = default;

void FX200SettingForm::fx200SettingFormShow()
{
    m_frame.show();
}

void FX200SettingForm::fx200SettingFormClose()
{
    m_frame.close([this] { emit CloseFX200SettingForm(); });
}

void FX200SettingForm::setCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void FX200SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}
