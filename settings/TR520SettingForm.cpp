#include "settings/TR520SettingForm.h"

#include <QPushButton>

TR520SettingForm::TR520SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this)
{
    setObjectName(QStringLiteral("TR520SettingForm"));
    resize(320, 360);
    m_frame.addStretch();
    connect(m_frame.closeButton(), &QPushButton::clicked, this,
        &TR520SettingForm::CloseTR520SettingForm);
    hide();
}

TR520SettingForm::~TR520SettingForm() = default;

void TR520SettingForm::TR520SettingFormShow()
{
    DWORD model = 0;
    emit SynDeviceModel(model);
    if (model == 8) {
        // The camera belongs to the serving copy: ask it for the current values.
        emit RTSPClientCommand(kPhotoTextQuery, 0);
        emit RTSPClientCommand(kStateQuery, 0);
    }
    m_frame.show();
}

void TR520SettingForm::CloseTR520SettingForm()
{
    m_frame.close([this] { emit TR520SettingFormClose(); });
}

void TR520SettingForm::SetCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void TR520SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}
