/*
 * Shows the frame rate text in a green label and keeps it near the lower right corner of the
 * picture. UpdateStatusFormPos stores the picture's place and scaled size, UpdateFrameRateText
 * stores the text, and both end in layoutLabel, which sets font, colours and position from the
 * stored values.
 */
#include "liveview/FrameRateForm.h"

#include "store/RegIniInfo.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>

FrameRateForm::FrameRateForm(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FrameRateForm"));
    resize(100, 100);
    setStyleSheet(QString());
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("FrameRateLabel"));
    m_pLabel->setGeometry(0, 0, 81, 71);
    QFont font(QStringLiteral("Angsana New"));
    font.setPointSize(18);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Only the first look: layoutLabel raises the size to 20 points.
    m_pLabel->setFont(font);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWindowTitle(QCoreApplication::translate("FrameRateForm", "StatusForm2"));
    m_pLabel->setText(QCoreApplication::translate("FrameRateForm", "100%"));
    setWindowFlags(Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint);
}

void FrameRateForm::ShowStatusForm()
{
    show();
}

void FrameRateForm::CloseStatusForm()
{
    close();
}

void FrameRateForm::UpdateOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void FrameRateForm::UpdateStatusFormPos(
    double x, double y, double ratioX, double ratioY, int width, int height)
{
    m_windowX = x;
    m_windowY = y;
    m_scaledWidth = static_cast<int>(width * ratioX);
    m_scaledHeight = static_cast<int>(height * ratioY);
    layoutLabel();
}

void FrameRateForm::UpdateFrameRateText(QString text)
{
    m_pLabel->setText(text);
    // Laying out with every text also picks up a changed SimpleMode, which decides whether the
    // label has a black background.
    layoutLabel();
}

void FrameRateForm::UpdateFrameRateFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
}

void FrameRateForm::layoutLabel()
{
    QFont font = m_pLabel->font();
    font.setPointSize(20);
    m_pLabel->setFont(font);
    m_pLabel->setGeometry(0, 0, 100, 40);
    m_pLabel->setStyleSheet(g_RegIniInfo.SimpleMode != 0
            ? QStringLiteral("QLabel { background-color: black; color: #00FF00 }")
            : QStringLiteral("QLabel { color: #00FF00 }"));
    // With a scaled width of 1000 and window x 0 the label starts at 825.
    const int left = static_cast<int>(m_scaledWidth + m_windowX - 120 - 55);
    // A scaled height of 600 and window y 100 give 700 x 0.925 - 5 = 642.5, cut to 642.
    const int top = static_cast<int>((m_scaledHeight + m_windowY) * 0.925 - 5);
    setGeometry(left, top, 90, 40);
}
