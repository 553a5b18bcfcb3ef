/*
 * Builds a black message panel and shows, fills and hides it on request. The constructor lays out
 * a title, a line and a message at fixed positions and leaves the panel hidden. Both message slots
 * write their labels first and then go through showPanel, so the log holds the texts that are
 * really on screen. The main window's size reaches the panel through UpdateFormSize, which centres
 * it anew.
 */
#include "liveview/ErrorForm.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace {

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

ErrorForm::ErrorForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("errorform"));
    resize(402, 170);
    setWindowTitle(QCoreApplication::translate("errorform", "Form"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(10, 10, 381, 151);
    m_groupBox->setStyleSheet(QStringLiteral("color: white;\nborder-style:inset;"));
    m_groupBox->setTitle(QString());

    auto *line = new QFrame(m_groupBox);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(30, 30, 321, 20);
    line->setStyleSheet(QStringLiteral("color: white;"));
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(0);
    line->setMidLineWidth(1);
    line->setFrameShape(QFrame::HLine);

    m_messageLabel = new QLabel(m_groupBox);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setGeometry(15, 55, 351, 51);
    m_messageLabel->setFont(QFont(QStringLiteral("Arial"), 14));
    m_messageLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setText(QCoreApplication::translate("errorform", "Message"));

    m_titleLabel = new QLabel(m_groupBox);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setGeometry(85, 0, 211, 31);
    QFont titleFont(QStringLiteral("Tahoma"), 9);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(QStringLiteral(
        "color: white;\nbackground-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, "
        "y2:0.94, stop:0.999 rgba(255, 255, 255, 255), stop:1 rgba(12, 223, 208, 0));"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(QCoreApplication::translate("errorform", "Title"));

    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(colours);
    // A child widget does not paint its Window colour unless this is set; without it the parent
    // would show through.
    setAutoFillBackground(true);
    hide();
}

QString ErrorForm::title() const
{
    return m_titleLabel->text();
}

QString ErrorForm::message() const
{
    return m_messageLabel->text();
}

void ErrorForm::UpdateFormSize(int width, int height)
{
    // Half the height less half the panel, moved down by about a 23rd of the height. For 720 that
    // is 31.25 + 275, cut to 306.
    const int top = int(height / 11.52 * 0.5 + (height / 2 - 85));
    // The panel is 400 wide from here on, so 200 to the left of the middle centres it: a width of
    // 1280 gives x 440.
    setGeometry(width / 2 - 200, top, 400, 170);
}

void ErrorForm::setErrorMessage(char *title, char *message)
{
    m_titleLabel->setText(fromUtf8(title));
    m_messageLabel->setText(fromUtf8(message));
    showPanel();
}

void ErrorForm::CloseErrorForm()
{
    // A panel that is already hidden returns here, which keeps repeated closes out of the log.
    if (isHidden())
        return;
    hide();
    qCDebug(kxLiveView, "ErrorForm closed");
}

void ErrorForm::setLoadingMessage(char *message)
{
    // The title is left alone, so a loading text appears under the title set last.
    m_messageLabel->setText(fromUtf8(message));
    showPanel();
}

void ErrorForm::showPanel()
{
    show();
    // A panel that stays up hides what lies below it; the log tells which one it was.
    qCDebug(kxLiveView, "ErrorForm shown: %s / %s", qUtf8Printable(m_titleLabel->text()),
        qUtf8Printable(m_messageLabel->text()));
}
