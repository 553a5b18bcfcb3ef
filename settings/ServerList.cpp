/*
 * Keeps one list entry per search position, with that position stored in the item's user role, so
 * lookups do not depend on the row.
 */
#include "settings/ServerList.h"

ServerList::ServerList(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("serverList"));
}

QString ServerList::addressAt(int position) const
{
    const QListWidgetItem *entry = entryAt(position);
    return entry ? entry->text() : QString();
}

void ServerList::setAddress(const QString &address, int position)
{
    if (QListWidgetItem *entry = entryAt(position)) {
        entry->setText(address);
        return;
    }
    // Passing the list as parent appends the item and hands over its ownership.
    auto *entry = new QListWidgetItem(address, this);
    entry->setData(Qt::UserRole, position);
}

int ServerList::positionOf(const QListWidgetItem *item)
{
    // A null item gives 0, the same as position 0.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

QListWidgetItem *ServerList::entryAt(int position) const
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        if (positionOf(entry) == position)
            return entry;
    }
    return nullptr;
}
