#pragma once

#include <QString>
#include <QStringList>

// The checked pictures as one PDF document: A4 portrait, 40-point margins, one picture a page in
// the given order, each scaled to fill the printable width (or its height, for a tall picture)
// without being cut. Written through a save file: a failed export leaves an existing document
// untouched. The pictures are read one at a time, so a long list does not pile up in memory.
class PdfExport
{
public:
    enum class Outcome { Written, NoPicture, CannotOpen, WriteFailed };

    // Pictures by the lower-cased suffix of their name (bmp, cur, dib, ico, gif, jpg, jpeg, jpe,
    // jfif, png); recordings and other files are not.
    static bool isPictureName(const QString &fileName);

    // Writes every readable picture of paths into target; error gets the reason when it fails.
    // A picture that cannot be read, or claims more pixels than a still may have (StillReader),
    // is left out and its path added to leftOut. NoPicture writes nothing.
    static Outcome write(const QString &target, const QStringList &paths, QString *error = nullptr,
        QStringList *leftOut = nullptr);
};
