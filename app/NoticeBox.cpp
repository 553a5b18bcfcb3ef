/*
 * Builds a parentless warning box on the heap and shows it without waiting.
 */
#include "app/NoticeBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void NoticeBox::warning(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning,
        QCoreApplication::translate("NoticeBox", "Warning"), text, QMessageBox::Ok);
    // With no parent, nothing else would delete the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->setModal(false);
    box->show();
}
