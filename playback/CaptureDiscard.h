#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// How the browser lets a capture go: into the desktop's trash, so a mistaken Delete can be undone
// from the file manager, and removed outright only where the folder has no trash (a file system
// the trash cannot reach). The video thumbnail cache is left alone: a recording put back from the
// trash keeps its size and time and finds its thumbnail again.
class CaptureDiscard
{
    Q_DECLARE_TR_FUNCTIONS(CaptureDiscard)
public:
    enum class Outcome {
        Trashed, // moved into the trash
        Removed, // the folder has no trash: removed
        Gone, // there was nothing to discard
        Kept, // still there (no permission, a folder in its place)
    };

    // Discards the file at path; error says why it was kept.
    static Outcome discard(const QString &path, QString *error = nullptr);

    // The names the delete question shows under its text: one a line, the first ten, then how
    // many more go.
    static QString namesForQuestion(const QStringList &names);

    static constexpr int kNamesShown = 10;
};
