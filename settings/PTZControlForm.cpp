#include "settings/PTZControlForm.h"

#include "netcam/NV900_EthernetCommend.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

PTZControlForm::PTZControlForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PTZControlForm"));
    setFixedSize(kWidth, kHeight);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("PTZ"), this), 0, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Pan / Tilt"), this), 1, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Zoom"), this), 2, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Focus"), this), 3, 0, 1, 3);
    hide();
}

PTZControlForm::~PTZControlForm() = default;

QPoint PTZControlForm::panelTopLeft(bool rightBarHidden, const QRect &window, int rightBarWidth)
{
    const int barWidth = rightBarHidden ? 0 : std::max(0, rightBarWidth);
    const int right = window.x() + window.width() - barWidth - kMargin;
    const int bottom = window.y() + window.height() - kMargin;
    return QPoint(right - kWidth, bottom - kHeight);
}

void PTZControlForm::place()
{
    if (!m_window.isValid())
        return;
    FormPlacement::moveToGlobal(this, panelTopLeft(m_rightBarHidden, m_window, m_rightBarWidth));
}

void PTZControlForm::slot_PTZControlFormShow(bool showForm)
{
    if (!showForm) {
        hide();
        return;
    }
    place();
    show();
    raise();
}

void PTZControlForm::slot_SetCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void PTZControlForm::slot_UpdatePosForHiddenRTB(
    bool rightBarHidden, QRect window, int rightBarWidth)
{
    m_rightBarHidden = rightBarHidden;
    m_window = window;
    m_rightBarWidth = rightBarWidth;
    place();
}

void PTZControlForm::slot_initialize(RV500Parameter parameter)
{
    m_parameter = parameter;
}

void PTZControlForm::setEthernetCommend(char *login)
{
    if (!login) {
        m_channel.reset();
        return;
    }
    m_login = *reinterpret_cast<const NV900DeviceInfo_t *>(login);
    if (!m_channel) {
        m_channel = std::make_unique<NV900_EthernetCommend>(
            nullptr, m_login.address, m_login.userName, m_login.password);
    }
}

void PTZControlForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        m_window = QRect(x, y, width, height);
    else if (m_window.isValid())
        m_window.moveTo(x, y);
    place();
}
