/*
 * Blocks in a modal box and returns true for Yes alone; dismissing it gives false.
 */
#include "liveview/QuestionBox.h"

#include <QMessageBox>

bool QuestionBox::ask(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}
