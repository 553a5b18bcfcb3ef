/*
 * Builds the box afresh for each call and blocks in exec() until the user closes it.
 */
#include "app/WarningBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void WarningBox::warning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WarningBox", "Warning"),
        text, QMessageBox::Yes);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}
