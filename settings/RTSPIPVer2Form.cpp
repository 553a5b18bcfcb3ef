#include "settings/RTSPIPVer2Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RTSPIPVer2Form::RTSPIPVer2Form(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPVer2Form"));
    resize(320, 300);
    auto *title = new QLabel(tr("Image Sharing"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("serverList"));
    m_refreshButton = new QPushButton(tr("Refresh"), this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refreshButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemClicked, this, &RTSPIPVer2Form::entryActivated);
    connect(m_refreshButton, &QPushButton::clicked, this, [this] {
        m_list->setEnabled(false);
        emit RefreshWindowList(1);
    });
    connect(m_closeButton, &QPushButton::clicked, this, &RTSPIPVer2Form::CloseListIPForm);
    hide();
}

RTSPIPVer2Form::~RTSPIPVer2Form() = default;

QString RTSPIPVer2Form::addressAt(int position) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toInt() == position)
            return item->text();
    }
    return {};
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
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toInt() == position) {
            item->setText(address);
            return;
        }
    }
    auto *item = new QListWidgetItem(address, m_list);
    item->setData(Qt::UserRole, position);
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
