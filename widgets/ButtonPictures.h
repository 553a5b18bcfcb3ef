#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The button and window pictures, by the names the forms give them: "BMP/Area/name_N.png"
// (written ".\BMP\Area\name_N.png" on the first system; both spellings work) is a file in the BMP
// folder beside the program, ":/BMP/..." a picture of the compiled bundle. GUI thread only.
class ButtonPictures
{
public:
    // The file a picture name stands for. Relative names resolve from the program's folder, never
    // from the working folder, so the program finds its pictures wherever it is started.
    static QString path(const QString &name);

    // The picture as an icon or pixmap. A missing picture gives an empty one and a single log
    // line per name; the button then shows no picture, nothing fails.
    static QIcon icon(const QString &name);
    static QPixmap pixmap(const QString &name);

    // Registers the compiled bundle (":/BMP/...", ":/MainForm/..."). icon() and pixmap() call it;
    // code that reads ":/" pictures in another way calls it once at start. Safe to repeat.
    static void registerCompiledPictures();
};
