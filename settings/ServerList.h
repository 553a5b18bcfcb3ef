#pragma once

#include <QListWidget>
#include <QString>

// The list of image-sharing servers a search found, each entry kept under the position the search
// gave it: an address found again at a known position replaces the old one.
class ServerList : public QListWidget
{
    Q_OBJECT
public:
    explicit ServerList(QWidget *parent = nullptr);

    // The address shown at position, empty when none.
    QString addressAt(int position) const;
    void setAddress(const QString &address, int position);
    static int positionOf(const QListWidgetItem *item);

private:
    QListWidgetItem *entryAt(int position) const;
};
