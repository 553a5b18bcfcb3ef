#include "settings/RTSPIPVer2Form.h"

#include "settings/ServerList.h"
#include "widgets/PanelLook.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RTSPIPVer2Form::RTSPIPVer2Form(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPVer2Form"));
    resize(320, 300);
    // A panel over the live picture: it paints its own background.
    PanelLook::paintOwnBackground(this);
    auto *title = new QLabel(tr("Image Sharing"), this);
    m_list = new ServerList(this);
    m_buttons = RefreshCloseButtons(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_list);
    layout->addLayout(m_buttons.row());

    connect(m_list, &QListWidget::itemClicked, this, &RTSPIPVer2Form::entryActivated);
    connect(m_buttons.refresh(), &QPushButton::clicked, this, [this] {
        m_list->setEnabled(false);
        emit RefreshWindowList(1);
    });
    connect(m_buttons.close(), &QPushButton::clicked, this, &RTSPIPVer2Form::CloseListIPForm);
    hide();
}

RTSPIPVer2Form::~RTSPIPVer2Form() = default;

QString RTSPIPVer2Form::addressAt(int position) const
{
    return m_list->addressAt(position);
}

int RTSPIPVer2Form::entryCount() const
{
    return m_list->count();
}

bool RTSPIPVer2Form::listEnabled() const
{
    return m_list->isEnabled();
}

void RTSPIPVer2Form::ShowRTSPIPVerForm()
{
    m_placement.centreInWindow(this);
    show();
    raise();
}

void RTSPIPVer2Form::InitialRtspipver2Form()
{
    m_list->clear();
    m_list->setEnabled(false);
}

void RTSPIPVer2Form::AddIPAddress(QString address, int position)
{
    m_list->setAddress(address, position);
}

void RTSPIPVer2Form::CloseListIPForm()
{
    hide();
}

void RTSPIPVer2Form::EnableListIP()
{
    m_list->setEnabled(true);
}

void RTSPIPVer2Form::UpdateFormSize(int width, int height)
{
    m_placement.updateSize(width, height);
    m_placement.centreInWindow(this);
}

void RTSPIPVer2Form::entryActivated(QListWidgetItem *item)
{
    if (!item || item->text().isEmpty())
        return;
    emit SearchWindowClicked(item->text(), true);
}
