#include "settings/TR520SettingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TR520SettingForm::TR520SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TR520SettingForm"));
    resize(320, 360);
    auto *title = new QLabel(tr("Camera Settings"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &TR520SettingForm::CloseTR520SettingForm);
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
    m_placement.centreInWindow(this);
    show();
    raise();
}

void TR520SettingForm::CloseTR520SettingForm()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit TR520SettingFormClose();
    m_closing = false;
}

void TR520SettingForm::SetCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void TR520SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}
