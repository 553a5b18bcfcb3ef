/*
 * Turns the Language setting into loaded translations and copies the command line into the
 * settings record. languageCode() and localeName() read the same index from parallel tables, one
 * naming the program's own files and the other Qt's. The load functions only fill a translator;
 * installTranslation() is the later step that puts it to use.
 */
#include "StartupSteps.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "store/NumberText.h"
#include "store/RegIniInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace StartupSteps {

QString languageCode(int languageIndex)
{
    // The array's [] does not check its index, so this test must come first; the 21 entries allow
    // 0 to 20.
    if (languageIndex < 0 || languageIndex >= int(languageCodeTable.size())) {
        qCWarning(kxApp, "Language %d is no known language; using English", languageIndex);
        languageIndex = 0;
    }
    return QString::fromLatin1(languageCodeTable[std::size_t(languageIndex)]);
}

QString translationFolder()
{
    return kx::platform::AppPaths::besideProgram(QStringLiteral("Lang"));
}

bool loadTranslation(QTranslator &translator, int languageIndex, const QString &folder)
{
    const QString code = languageCode(languageIndex);
    // load() tries the bare code with ".qm" added, so index 3 looks for "de.qm" in folder.
    if (translator.load(code, folder))
        return true;
    // Say which file is missing or unusable: the program goes on with its English texts.
    qCWarning(kxApp,
        "[main] translator load fail: %s is missing or unusable; the texts stay English",
        qUtf8Printable(QDir(folder).filePath(code + QStringLiteral(".qm"))));
    return false;
}

QString localeName(int languageIndex)
{
    // Same range as in languageCode(): 20 gives "pt_BR" here and "bp" there, and 21 gives English
    // in both.
    if (languageIndex < 0 || languageIndex >= int(languageLocaleTable.size()))
        languageIndex = 0;
    return QString::fromLatin1(languageLocaleTable[std::size_t(languageIndex)]);
}

bool loadQtTranslation(QTranslator &translator, int languageIndex, const QString &folder)
{
    const QString locale = localeName(languageIndex);
    // Qt's built-in texts are already English, so there is nothing to load.
    if (locale == QLatin1String("en"))
        return false;
    const QString dir
        = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : folder;
    // "qtbase_pt_PT" falls back to "qtbase_pt" and then to "qtbase"; only the language's own file
    // is taken, never Qt's plain base file.
    const QString base = QStringLiteral("qtbase_");
    if (translator.load(base + locale, dir, QString(), QStringLiteral(".qm"))
        && !translator.filePath().endsWith(QLatin1String("/qtbase.qm")))
        return true;
    qCInfo(kxApp, "[main] Qt's own dialogs stay English: no %s in %s",
        qUtf8Printable(base + locale + QStringLiteral(".qm")), qUtf8Printable(dir));
    return false;
}

bool installTranslation(QTranslator &translator)
{
    if (QCoreApplication::installTranslator(&translator))
        return true;
    qCWarning(kxApp, "[main] QTranslator installTranslator fail");
    return false;
}

QFont applicationFont()
{
    return QFont(QStringLiteral("Arial"), 10, QFont::Normal);
}

void applyCommandLine(const QStringList &arguments, RegIniInfo &info)
{
    // Arguments count by position, so the second can only be given after a first. Any first
    // argument other than "noAudio" sets audioOff to false.
    if (arguments.size() > 1)
        info.audioOff = arguments[1] == QLatin1String("noAudio");
    if (arguments.size() > 2)
        info.locationIndex = NumberText::leadingInt(arguments[2]);
    if (arguments.size() > 3)
        info.thirdArgument = NumberText::leadingInt(arguments[3]);
    if (arguments.size() > 4)
        info.DebugMode = NumberText::leadingInt(arguments[4]) != 0;
}

} // namespace StartupSteps
