#pragma once

#include <QString>

// Where the whiteboard finds the pictures that ship beside the program ("BMP/..."): never the
// working folder. Tests point it at a folder of their own.
class PictureFolder
{
public:
    // relativePath resolved against the program's folder (or the folder a test set).
    static QString path(const QString &relativePath);
    // An empty folder goes back to the program's folder.
    static void setFolder(const QString &folder);
};
