// The language choice through the program's forms as main() builds and wires them (offscreen,
// the controller's machine doubled): start-up's translator for the Language setting is loaded
// from the build's Lang folder before the forms are made, as main() does. The camera page's tool
// bars, the capture browser, the options page, the camera settings panel, the About page and the
// options page's question about restarting then show the chosen language, and English (0) shows
// the English texts unchanged. Every caption of the panels (options page, settings panel, power
// frequency, About page, time lapse, source chooser, annotation settings, cloud upload) fits its
// control in every language, Arabic captions are drawn right-aligned, and the machine has a font
// for each script of the language list.

#include "DoubledProgram.h"
#include "annotation/AnnotationForm.h"
#include "app/StartupSteps.h"
#include "liveview/AboutForm.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/RTBForm.h"
#include "liveview/SearchWindowForm.h"
#include "liveview/TimeLapseForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/ConfigForm.h"
#include "settings/SettingForm.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

namespace {

constexpr int kEnglish = 0;
constexpr int kGerman = 3;
constexpr int kArabic = 15;
constexpr int kJapanese = 16;

// The Language setting and start-up's translator for it, for as long as it lives.
class ChosenLanguage
{
public:
    explicit ChosenLanguage(int language)
    {
        g_RegIniInfo.Language = language;
        loaded = StartupSteps::loadTranslation(
            translator, language, QStringLiteral(KX_FIXTURE_BIN_DIR "/Lang"));
        installed = StartupSteps::installTranslation(translator);
    }
    ~ChosenLanguage()
    {
        QCoreApplication::removeTranslator(&translator);
        g_RegIniInfo.Language = kEnglish;
    }

    QTranslator translator;
    bool loaded = false;
    bool installed = false;
};

// The program with its main window on screen.
struct Program : kx::test::DoubledProgram
{
    Program()
        : DoubledProgram(std::make_unique<kx::test::FakeControllerNetwork>())
    {
        window().setGeometry(100, 80, 1022, 630);
        window().show();
        exposed = QTest::qWaitForWindowExposed(&window());
    }

    bool exposed = false;

    void openTab(MTBForm::Tab tab) { QTest::mouseClick(forms->mtbForm().tab(tab), Qt::LeftButton); }
};

// Every text a form shows or tells on hovering: captions, button texts, tool tips, group titles
// and list entries.
QStringList textsOf(const QWidget *form)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        if (!text.isEmpty())
            texts << text;
    };
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        add(widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            add(group->title());
        else if (const auto *list = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(list->itemText(i));
    }
    return texts;
}

// What the options page's question about restarting showed.
struct Question
{
    QString title;
    QString text;
    QStringList buttons;
};

// Chooses another language on the options page and answers No to the question it asks.
Question askedOnLanguageChange(optionform_4k &options)
{
    Question asked;
    QTimer::singleShot(0, [&asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked.title = box->windowTitle();
        asked.text = box->text();
        for (QAbstractButton *button : box->buttons())
            asked.buttons << button->text();
        box->button(QMessageBox::No)->click();
    });
    QComboBox *list = options.languageList();
    list->setCurrentIndex(list->currentIndex() == 1 ? 2 : 1);
    return asked;
}

// English captions that are wider than their control already (the About page's title over the
// update text, 9 px too wide in Arial 12 bold): the English texts stay as they are, their
// translations are held to the control.
const QStringList kEnglishWiderThanItsControl { QStringLiteral(
    "Check for user manual and Kestrix updates") };

// The captions of a form that do not fit their control: a label or button whose text is wider
// than the room inside it, a list entry wider than its list without the arrow.
QStringList cutOffTexts(const QWidget *form)
{
    QStringList cut;
    const auto check = [&cut](const QWidget *widget, const QString &text, int room) {
        if (kEnglishWiderThanItsControl.contains(text))
            return;
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line.trimmed()));
        if (widest > room)
            cut << QStringLiteral("%1 \"%2\": %3 > %4 px")
                       .arg(widget->objectName(), text)
                       .arg(widest)
                       .arg(room);
    };
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(form))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull())
                check(label, label->text(), label->contentsRect().width());
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room
                = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (button->icon().isNull())
                check(button, button->text(), room.width());
        } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            // A font list shows the machine's font names, not the program's texts.
            if (qobject_cast<const QFontComboBox *>(list))
                continue;
            for (int i = 0; i < list->count(); ++i)
                check(list, list->itemText(i), list->width() - 20);
        }
    }
    return cut;
}

} // namespace

class Translations : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreInTheChosenLanguage_data();
    void captionsAreInTheChosenLanguage();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void arabicCaptionsStayRightAligned();
    void everyScriptHasAFont();
};

void Translations::captionsAreInTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    // The texts expected on the camera page's left and right tool bars, the capture browser's
    // tool bar, the options page, the settings panel and the About page.
    QTest::addColumn<QStringList>("pages");
    // The English texts of the same places, which a translation replaces.
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QString>("questionTitle");
    QTest::addColumn<QString>("questionText");
    QTest::addColumn<QStringList>("questionButtons");

    const QStringList english { "Search Video Source", "Record video", "Select All",
        "Language :", "Auto Exposure", "Download Update" };
    QTest::newRow("English") << kEnglish << english << QStringList() << "Notice"
                             << "Please restart application to implement changes?"
                             << QStringList { "&Yes", "&No" };
    QTest::newRow("German") << kGerman
                            << QStringList { "Videoquelle suchen", "Video aufnehmen",
                                   "Alles auswählen", "Sprache:", "Autom. Belichtung",
                                   "Update laden" }
                            << english << "Hinweis"
                            << "Programm jetzt neu starten, um die Änderungen zu übernehmen?"
                            << QStringList { "&Ja", "&Nein" };
    QTest::newRow("Japanese") << kJapanese
                              << QStringList { "ビデオソースを検索", "ビデオを録画", "すべて選択",
                                     "言語:", "自動露出", "更新をダウンロード" }
                              << english << "お知らせ"
                              << "変更を反映するためにアプリケーションを再起動しますか?"
                              << QStringList { "はい(&Y)", "いいえ(&N)" };
}

void Translations::captionsAreInTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, english);
    QFETCH(QString, questionTitle);
    QFETCH(QString, questionText);
    QFETCH(QStringList, questionButtons);

    ChosenLanguage chosen(language);
    // Start-up finds the language's file beside the program and Qt takes it.
    QVERIFY(chosen.loaded);
    QVERIFY(chosen.installed);
    Program program;
    QVERIFY(program.exposed);
    PreviewForm &main = program.window();

    QStringList shown = textsOf(main.ltbForm()) + textsOf(main.rtbForm());
    program.openTab(MTBForm::PlaybackTab);
    QVERIFY(main.playbackForm()->isVisible());
    shown += textsOf(main.playbackTBForm());
    program.openTab(MTBForm::OptionsTab);
    QVERIFY(main.optionForm()->isVisible());
    shown += textsOf(main.optionForm());
    program.forms->settingForm().SettingFormShow();
    shown += textsOf(&program.forms->settingForm());
    program.openTab(MTBForm::AboutTab);
    shown += textsOf(main.aboutForm());

    for (const QString &text : pages)
        QVERIFY2(shown.contains(text), qUtf8Printable(text));
    for (const QString &text : english)
        QVERIFY2(!shown.contains(text), qUtf8Printable(text));

    program.openTab(MTBForm::OptionsTab);
    const Question asked = askedOnLanguageChange(*main.optionForm());
    QCOMPARE(asked.title, questionTitle);
    QCOMPARE(asked.text, questionText);
    for (const QString &button : questionButtons)
        QVERIFY2(asked.buttons.contains(button), qUtf8Printable(asked.buttons.join(", ")));
    // No: the language stays.
    QCOMPARE(main.optionForm()->languageList()->currentIndex(), language);
}

void Translations::captionsFitTheirControls_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < int(StartupSteps::languageCodeTable.size()); ++language)
        QTest::newRow(StartupSteps::languageCodeTable[std::size_t(language)]) << language;
}

void Translations::captionsFitTheirControls()
{
    QFETCH(int, language);
    ChosenLanguage chosen(language);
    QVERIFY(chosen.loaded);
    Program program;
    PreviewForm &main = program.window();
    QStringList cut;
    const auto look = [&cut](const char *name, QWidget *form) {
        if (!form->isVisible())
            cut << QStringLiteral("%1 is not shown").arg(QLatin1String(name));
        for (const QString &text : cutOffTexts(form))
            cut << QLatin1String(name) + QLatin1String(": ") + text;
    };

    program.openTab(MTBForm::OptionsTab);
    look("options page", main.optionForm());
    program.forms->settingForm().SettingFormShow();
    look("settings panel", &program.forms->settingForm());
    program.forms->configForm().ConfigFormShow();
    look("power frequency panel", &program.forms->configForm());
    program.openTab(MTBForm::AboutTab);
    look("About page", main.aboutForm());
    program.openTab(MTBForm::PreviewTab);
    main.TimeLapseButtonclickedSlot(true);
    look("time-lapse panel", main.timeLapseForm());
    QTest::mouseClick(main.ltbForm()->button(LTBForm::Search), Qt::LeftButton);
    look("source chooser", main.searchWindowForm());
    main.annotationForm()->AnnotationFormShow(true);
    look("annotation settings", main.annotationForm());
    main.cloudUploadForm()->CloudUploadFormShow(1);
    look("cloud upload", main.cloudUploadForm());
    QVERIFY2(cut.isEmpty(), qUtf8Printable(cut.join(QLatin1Char('\n'))));
}

void Translations::arabicCaptionsStayRightAligned()
{
    ChosenLanguage chosen(kArabic);
    QVERIFY(chosen.loaded);
    Program program;
    program.openTab(MTBForm::OptionsTab);
    program.forms->settingForm().SettingFormShow();

    const QList<QPair<QWidget *, const char *>> captions {
        { program.window().optionForm(), "Lang_label" },
        { program.window().optionForm(), "FileDirectory_label" },
        { &program.forms->settingForm(), "Exposure_label" },
        { &program.forms->settingForm(), "Rotate_label" },
    };
    for (const auto &[form, name] : captions) {
        const auto *label = form->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        // Drawn at the right: QLabel mirrors a plain alignment for right-to-left text.
        const Qt::LayoutDirection direction
            = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        QVERIFY2(QStyle::visualAlignment(direction, label->alignment()) & Qt::AlignRight, name);
        // Arabic letters, not the English caption.
        QVERIFY2(label->text().contains(QRegularExpression(QStringLiteral("[\u0600-\u06ff]"))),
            qUtf8Printable(label->text()));
    }
}

void Translations::everyScriptHasAFont()
{
    const QFontDatabase fonts;
    for (QFontDatabase::WritingSystem script : { QFontDatabase::SimplifiedChinese,
             QFontDatabase::TraditionalChinese, QFontDatabase::Japanese, QFontDatabase::Korean,
             QFontDatabase::Arabic, QFontDatabase::Greek, QFontDatabase::Cyrillic })
        QVERIFY2(!fonts.families(script).isEmpty(),
            qUtf8Printable(QFontDatabase::writingSystemName(script)));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    // As main() sets it after loading the translation.
    QApplication::setFont(StartupSteps::applicationFont());
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_Translations.moc"
