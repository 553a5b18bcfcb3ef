/*
 * Shows a list of server addresses that is filled from outside through AddIPAddress, and turns a
 * pick into a signal. Clicking and activating a row both lead to entryActivated, which sends the
 * row's position. The refresh button goes straight out as GetRTSPIP, while InitialFormSize empties
 * the list and restores the default size.
 */
#include "settings/RTSPIPForm.h"

#include "settings/ServerList.h"

#include <QPushButton>
#include <QVBoxLayout>

RTSPIPForm::RTSPIPForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPForm"));
    setWindowTitle(tr("Image Sharing"));
    m_list = new ServerList(this);
    m_buttons = RefreshCloseButtons(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(m_buttons.row());

    connect(m_list, &QListWidget::itemActivated, this, &RTSPIPForm::entryActivated);
    connect(m_list, &QListWidget::itemClicked, this, &RTSPIPForm::entryActivated);
    connect(m_buttons.refresh(), &QPushButton::clicked, this, &RTSPIPForm::GetRTSPIP);
    // Hiding keeps the rows, so RTSPIPFormShow brings back the same list.
    connect(m_buttons.close(), &QPushButton::clicked, this, &QWidget::hide);
    InitialFormSize();
    hide();
}

RTSPIPForm::~RTSPIPForm() = default;

QString RTSPIPForm::addressAt(int position) const
{
    return m_list->addressAt(position);
}

int RTSPIPForm::entryCount() const
{
    return m_list->count();
}

void RTSPIPForm::RTSPIPFormShow()
{
    show();
    raise();
}

void RTSPIPForm::AddIPAddress(char *address, int position)
{
    // A null address is skipped; otherwise each byte becomes one character.
    if (address)
        m_list->setAddress(QString::fromLatin1(address), position);
}

void RTSPIPForm::InitialFormSize()
{
    m_list->clear();
    resize(kDefaultWidth, kDefaultHeight);
}

void RTSPIPForm::entryActivated(QListWidgetItem *item)
{
    if (item)
        emit ChangeStateModeBitmapImage_RTSP(ServerList::positionOf(item));
}
