/*
 * Shows a fixed-size picture at the sum of two positions that arrive separately: UpdateOffset
 * stores one, UpdateStatusFormPos the other. m_shown keeps the last show or close request, so
 * HiddenState can hide the badge and bring it back only while it is wanted.
 */
#include "liveview/StatusForm.h"

#include "widgets/ButtonPictures.h"

#include <QLabel>

StatusForm::StatusForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(QStringLiteral("StatusForm"));
    resize(86, 35);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("RecordImage"));
    m_image->setGeometry(0, 0, 86, 36);
    m_image->setPixmap(ButtonPictures::pixmap(QStringLiteral("BMP/RecWnd/Record.bmp")));
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));
}

void StatusForm::applyGeometry()
{
    // With the starting offset 200, 5 and picture position 0, 0 the badge lands at 320, 25.
    setGeometry(int(m_offsetX + m_pictureX + 120), int(m_offsetY + m_pictureY + 20), 86, 36);
}

void StatusForm::ShowStatusForm()
{
    emit UpdateRecordStatus(true);
    show();
    m_shown = true;
    applyGeometry();
}

void StatusForm::CloseStatusForm()
{
    emit UpdateRecordStatus(false);
    close();
    m_shown = false;
}

void StatusForm::UpdateOffset(int x, int y)
{
    // Stored only; the window moves at the next applyGeometry.
    m_offsetX = x;
    m_offsetY = y;
}

void StatusForm::UpdateStatusFormPos(qreal a, qreal b, qreal, qreal, int, int)
{
    m_pictureX = a;
    m_pictureY = b;
    applyGeometry();
}

void StatusForm::HiddenState(int hidden)
{
    if (hidden != 0 || !m_shown)
        close();
    else
        show();
}
