/*
 * Creates the two buttons as children of the form and lines them up in a row layout that has no
 * parent until the form adds it to its own.
 */
#include "settings/RefreshCloseButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

RefreshCloseButtons::RefreshCloseButtons(QWidget *form)
{
    m_refresh
        = new QPushButton(QCoreApplication::translate("RefreshCloseButtons", "Refresh"), form);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_close = new QPushButton(QCoreApplication::translate("RefreshCloseButtons", "Close"), form);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_row = new QHBoxLayout;
    m_row->addWidget(m_refresh);
    m_row->addWidget(m_close);
}
