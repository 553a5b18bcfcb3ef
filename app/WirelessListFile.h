#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// "RV300.ini" as a search writes it: the count group "RV300_INFO" first, then one group per
// listed camera, each with its keys in a fixed order. The settings store would sort the keys, so
// the search writes the whole file itself, again after every camera it adds; the store reads it
// as usual.
class WirelessListFile
{
public:
    using Keys = QList<QPair<QByteArray, QByteArray>>;

    // folder: the settings folder.
    explicit WirelessListFile(const QString &folder);

    // Adds the next camera's group ("RV300_" + its 0-based position).
    void addCamera(const Keys &keys);
    int count() const { return m_cameras.size(); }
    // Replaces the file (through a temporary file); false when it cannot be written.
    bool write() const;

private:
    QString m_path;
    QList<Keys> m_cameras;
};
