/*
 * Shows a text in a modal box; the call returns only after the user has closed it.
 */
#include "liveview/ConnectionLostBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ConnectionLostBox::warning(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon,
        QCoreApplication::translate("ConnectionLostBox", "Warning"), text, QMessageBox::Ok, nullptr,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}
