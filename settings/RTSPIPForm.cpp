#include "settings/RTSPIPForm.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RTSPIPForm::RTSPIPForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPForm"));
    setWindowTitle(tr("Image Sharing"));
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
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemActivated, this, &RTSPIPForm::entryActivated);
    connect(m_list, &QListWidget::itemClicked, this, &RTSPIPForm::entryActivated);
    connect(m_refreshButton, &QPushButton::clicked, this, &RTSPIPForm::GetRTSPIP);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    InitialFormSize();
    hide();
}

RTSPIPForm::~RTSPIPForm() = default;

QString RTSPIPForm::addressAt(int position) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toInt() == position)
            return item->text();
    }
    return {};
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
    if (!address)
        return;
    const QString text = QString::fromLatin1(address);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toInt() == position) {
            item->setText(text);
            return;
        }
    }
    auto *item = new QListWidgetItem(text, m_list);
    item->setData(Qt::UserRole, position);
}

void RTSPIPForm::InitialFormSize()
{
    m_list->clear();
    resize(kDefaultWidth, kDefaultHeight);
}

void RTSPIPForm::entryActivated(QListWidgetItem *item)
{
    if (item)
        emit ChangeStateModeBitmapImage_RTSP(item->data(Qt::UserRole).toInt());
}
