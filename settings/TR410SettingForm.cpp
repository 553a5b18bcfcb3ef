#include "settings/TR410SettingForm.h"

#include <QPushButton>

TR410SettingForm::TR410SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this)
{
    setObjectName(QStringLiteral("TR410SettingForm"));
    resize(320, 360);
    m_frame.addStretch();
    connect(m_frame.closeButton(), &QPushButton::clicked, this,
        &TR410SettingForm::CloseTR410SettingForm);
    hide();
}

TR410SettingForm::~TR410SettingForm() = default;

void TR410SettingForm::TR410SettingFormShow(int model)
{
    m_model = model;
    m_frame.show();
}

void TR410SettingForm::CloseTR410SettingForm()
{
    m_frame.close([this] { emit TR410SettingFormClose(); });
}

void TR410SettingForm::SetCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void TR410SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}
