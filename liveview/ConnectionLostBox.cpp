#include "liveview/ConnectionLostBox.h"

#include <QMessageBox>

void ConnectionLostBox::warning(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Warning"), text, QMessageBox::Ok, nullptr,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}
