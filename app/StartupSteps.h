#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>

class QTranslator;
struct RegIniInfo;

// The steps main runs before it builds the forms, apart so that each can be tried on its own.
namespace StartupSteps {

// Base names of the translation files (".qm") in the "Lang" folder, indexed by the setting
// Language.
inline constexpr std::array<const char *, 21> languageCodeTable
    = { "en", "zh", "cn", "de", "fr", "es", "ru", "nl", "fi", "pl", "it", "pt", "sv", "cs", "da",
          "ar", "ja", "ko", "el", "la", "bp" };

// The locale of each of those languages, in the same order.
inline constexpr std::array<const char *, 21> languageLocaleTable
    = { "en", "zh_TW", "zh_CN", "de", "fr", "es", "ru", "nl", "fi", "pl", "it", "pt_PT", "sv", "cs",
          "da", "ar", "ja", "ko", "el", "lv", "pt_BR" };

// The code for a Language value; a value outside the table gives English ("en").
QString languageCode(int languageIndex);

// "Lang" beside the program.
QString translationFolder();

// Loads the translation for languageIndex from folder into translator. A missing or unusable file
// logs "[main] translator load fail" and leaves the translator empty (texts stay English).
bool loadTranslation(QTranslator &translator, int languageIndex, const QString &folder);

// The locale name of a Language value's language ("de", "zh_TW", "pt_BR", "lv", ...); English
// for a value outside the table.
QString localeName(int languageIndex);

// Loads Qt's own translation of its dialogs and standard texts (the file dialog, the calendar's
// buttons) for languageIndex from Qt's translations folder, or from folder when one is given.
// English, or a language Qt has no translation for, leaves the translator empty and returns false:
// those texts then stay English.
bool loadQtTranslation(QTranslator &translator, int languageIndex, const QString &folder = {});

// Installs translator into the application; logs "[main] QTranslator installTranslator fail"
// when Qt refuses it (as it does an empty translator).
bool installTranslation(QTranslator &translator);

// Arial 10; on Linux fontconfig stands in a metric-compatible face (Liberation Sans).
QFont applicationFont();

// Reads the command line (program name first, Qt's own options already removed) into info:
// "noAudio" (exactly) as the first argument turns audio off, the second is the camera location
// index, the third is kept, a fourth that is a non-zero number turns debug mode on for this run
// and zero turns it off. Numbers are read as atoi does: text that is no number gives 0. Absent
// arguments leave their fields as they are.
void applyCommandLine(const QStringList &arguments, RegIniInfo &info);

} // namespace StartupSteps
