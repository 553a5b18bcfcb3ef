#include "app/NoticeBox.h"

#include <QMessageBox>

void NoticeBox::warning(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Warning"), text,
        QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->setModal(false);
    box->show();
}
