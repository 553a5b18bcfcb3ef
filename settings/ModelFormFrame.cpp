#include "settings/ModelFormFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

ModelFormFrame::ModelFormFrame(QWidget *form)
    : m_form(form)
{
    auto *title
        = new QLabel(QCoreApplication::translate("ModelFormFrame", "Camera Settings"), form);
    m_closeButton = new QPushButton(QCoreApplication::translate("ModelFormFrame", "Close"), form);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_layout = new QVBoxLayout(form);
    m_layout->addWidget(title);
    m_layout->addWidget(m_closeButton);
}

void ModelFormFrame::addContent(QWidget *widget)
{
    m_layout->insertWidget(m_layout->indexOf(m_closeButton), widget);
    if (widget->focusPolicy() != Qt::NoFocus)
        QWidget::setTabOrder(widget, m_closeButton);
}

void ModelFormFrame::addStretch()
{
    m_layout->insertStretch(m_layout->indexOf(m_closeButton));
}

void ModelFormFrame::show()
{
    m_placement.centreInWindow(m_form);
    m_form->show();
    m_form->raise();
}

void ModelFormFrame::close(const std::function<void()> &announceClose)
{
    if (m_closing)
        return;
    m_closing = true;
    m_form->hide();
    if (announceClose)
        announceClose();
    m_closing = false;
}

void ModelFormFrame::followWindow(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(m_form);
}
