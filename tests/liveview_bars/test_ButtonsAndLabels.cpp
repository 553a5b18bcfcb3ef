// Picture buttons and labels of the bars: the hover rules of TBButton by kind and state, the
// press and release reports of SWLabel, ClickLabel, and how picture names find their files.

#include "widgets/BarStyles.h"
#include "widgets/ButtonPictures.h"
#include "widgets/ClickLabel.h"
#include "widgets/SWLabel.h"
#include "widgets/TBButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// Sentinels: neither value is an expected look in the table, so finding one still in place proves
// that a hover left that property alone.
const QString kSentinelStyle = QStringLiteral("QPushButton { color: red; }");
const QString kSentinelPicture = QStringLiteral("BMP/RightBar/blank.png");

// sendEvent delivers the event before it returns, so no real pointer, visible window or event loop
// is needed and the look can be checked at once.
void hover(QWidget *widget, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Counts the messages logged while the action runs that contain the text. Messages of every type
// count, and none reach the previous handler in that time.
int warningsMentioning(const QString &text, const std::function<void()> &action)
{
    // A Qt message handler is a plain function pointer, so the lambda below cannot capture the
    // local list and reaches it through this static pointer instead.
    static QStringList *seen = nullptr;
    QStringList messages;
    seen = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { *seen << message; });
    action();
    // The old handler goes back before the pointer is cleared; otherwise a message in between
    // would be written through a null pointer.
    qInstallMessageHandler(previous);
    seen = nullptr;
    return int(messages.filter(text).size());
}

} // namespace

// Qt Test runs each private slot as a test. The slot ending in _data is the exception: it supplies
// the rows for the test of the same name, which runs once per row.
class ButtonsAndLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void hoverFollowsKindAndState_data();
    void hoverFollowsKindAndState();
    void hoverPicturesExist();
    void constructedButtonHasNoParentUntilPlaced();
    void swLabelReportsByIdAndFlag();
    void swLabelStylesFollowFlag();
    void clickLabelEmitsClickedOnPress();
    void pictureNamesResolveBesideProgram();
    void missingPictureIsEmptyAndLoggedOnce();
};

// Each row gives a kind and a state and the look expected after the pointer enters and after it
// leaves. How an expected text is told apart as style, picture or no change is decided in
// hoverFollowsKindAndState.
void ButtonsAndLabelsTest::hoverFollowsKindAndState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    // A picture name, or a style sheet, or empty when the look must not change.
    QTest::addColumn<QString>("onEnter");
    QTest::addColumn<QString>("onLeave");

    using namespace BarStyles;
    auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::newRow("bar normal") << 0 << 0 << s(kHover) << s(kNormal);
    // An active button does not fall back to the normal style on leaving; it gets a trailing style
    // of its own.
    QTest::newRow("bar active") << 0 << 1 << s(kActive) << s(kActiveTrailing);
    QTest::newRow("bar disabled keeps style") << 0 << 2 << QString() << QString();
    // State 5 is none of the states 0 to 2 that the bar buttons use, yet the tab's pictures must
    // still change.
    QTest::newRow("right hide tab")
        << 1 << 5 << s("BMP/RightBar/ToolBarHideR_H.png") << s("BMP/RightBar/ToolBarHideR_N.png");
    QTest::newRow("left hide tab")
        << 2 << 0 << s("BMP/LeftBar/ToolBarHideL_H.png") << s("BMP/LeftBar/ToolBarHideL_N.png");
    QTest::newRow("about update") << 5 << 3 << s(":/BMP/AboutWnd/download_update_H.png")
                                  << s(":/BMP/AboutWnd/download_update_N.png");
    QTest::newRow("settings text 0") << 12 << 0 << s(kTextHover) << s(kTextNormal);
    QTest::newRow("settings text 1") << 12 << 1 << s(kTextActive) << s(kTextActive);
    QTest::newRow("settings text 2") << 12 << 2 << s(kTextDisabled) << s(kTextDisabled);
    // A state without a rule leaves the look as it was, here one past the three text states.
    QTest::newRow("settings text 3") << 12 << 3 << QString() << QString();
    QTest::newRow("bottom bar 0") << 14 << 0 << s(kBottomHover) << s(kPlain);
    QTest::newRow("bottom bar 1") << 14 << 1 << s(kActive) << s(kActiveTrailing);
    QTest::newRow("options list 0") << 15 << 0 << s(kListHover) << s(kListNormal);
    QTest::newRow("options list 1") << 15 << 1 << s(kListActive) << s(kListActive);
    QTest::newRow("options list 2") << 15 << 2 << s(kListDisabled) << s(kListDisabled);
    QTest::newRow("menu") << 16 << 0 << s("BMP/MenuClose/menu_H.png")
                          << s("BMP/MenuClose/menu_N.png");
    QTest::newRow("close") << 17 << 1 << s("BMP/MenuClose/close_H.png")
                           << s("BMP/MenuClose/close_N.png");
    // For a switch the state carries two facts: 0 is off, 1 is on, 2 is off and disabled, 3 is on
    // and disabled. State 2 alone therefore does not tell the whole meaning without the kind.
    QTest::newRow("switch off") << 18 << 0 << s("BMP/SliderOnOff/off_H.png")
                                << s("BMP/SliderOnOff/off_N.png");
    QTest::newRow("switch on") << 18 << 1 << s("BMP/SliderOnOff/on_H.png")
                               << s("BMP/SliderOnOff/on_N.png");
    // Disabled switches show the same picture on entering and on leaving, so hovering has no
    // visible effect.
    QTest::newRow("switch off disabled")
        << 18 << 2 << s("BMP/SliderOnOff/off_D.png") << s("BMP/SliderOnOff/off_D.png");
    QTest::newRow("switch on disabled")
        << 18 << 3 << s("BMP/SliderOnOff/on_D.png") << s("BMP/SliderOnOff/on_D.png");
    QTest::newRow("radio off") << 19 << 0 << s("BMP/RadioBtn/radio_btn_off_H.png")
                               << s("BMP/RadioBtn/radio_btn_off_N.png");
    QTest::newRow("radio on") << 19 << 1 << s("BMP/RadioBtn/radio_btn_on_H.png")
                              << s("BMP/RadioBtn/radio_btn_on_N.png");
    QTest::newRow("radio state 2 unchanged") << 19 << 2 << QString() << QString();
    QTest::newRow("large text 0") << 20 << 0 << s(kLargeTextHover) << s(kLargeTextNormal);
    QTest::newRow("large text 1") << 20 << 1 << s(kLargeTextActive) << s(kLargeTextActive);
    QTest::newRow("time-lapse stop")
        << 21 << 0 << s("BMP/RecWnd/stop_H.png") << s("BMP/RecWnd/stop_N.png");
    // Shares the hover and active styles with kind 12 but has its own normal and disabled ones.
    QTest::newRow("upload 0") << 22 << 0 << s(kTextHover) << s(kUploadNormal);
    QTest::newRow("upload 1") << 22 << 1 << s(kTextActive) << s(kTextActive);
    QTest::newRow("upload 2") << 22 << 2 << s(kUploadDisabled) << s(kUploadDisabled);
    // Kinds without a hover rule, whether negative or just not known, must leave both style and
    // picture untouched.
    QTest::newRow("no hover kind") << -1 << 0 << QString() << QString();
    QTest::newRow("unknown kind") << 7 << 0 << QString() << QString();
}

void ButtonsAndLabelsTest::hoverFollowsKindAndState()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QString, onEnter);
    QFETCH(QString, onLeave);

    TBButton button(nullptr, kind, 0);
    button.setState(state);
    // The sentinels are set after the state, so that anything setState might do to the look is
    // overwritten and later differences come from the hover alone.
    button.setStyleSheet(kSentinelStyle);
    button.setPicture(kSentinelPicture);

    // Sorts the expected text into three cases: empty means nothing changed, a text containing
    // "QPushButton" is a style sheet, anything else is a picture name. Each case also checks that
    // the other property still holds its sentinel, so a hover that changes both fails. A new style
    // in the table must contain "QPushButton" to be recognised.
    auto look = [&button](const QString &expected) {
        if (expected.isEmpty()) {
            QCOMPARE(button.styleSheet(), kSentinelStyle);
            QCOMPARE(button.pictureName(), kSentinelPicture);
        } else if (expected.contains(QLatin1String("QPushButton"))) {
            QCOMPARE(button.styleSheet(), expected);
            QCOMPARE(button.pictureName(), kSentinelPicture);
        } else {
            QCOMPARE(button.pictureName(), expected);
            QCOMPARE(button.styleSheet(), kSentinelStyle);
            // The right name is not enough; the picture must also have loaded.
            QVERIFY2(!button.icon().isNull(), qPrintable(expected));
        }
    };
    hover(&button, true);
    look(onEnter);
    // Puts back only the property the enter event changed, so the next check judges the leave
    // event alone. For "bar normal" that is the style sheet.
    if (!onEnter.isEmpty() && !onEnter.contains(QLatin1String("QPushButton")))
        button.setPicture(kSentinelPicture);
    else if (!onEnter.isEmpty())
        button.setStyleSheet(kSentinelStyle);
    hover(&button, false);
    look(onLeave);
}

void ButtonsAndLabelsTest::hoverPicturesExist()
{
    // Every picture a hover can show is delivered, files and compiled bundle alike.
    for (int kind : { 1, 2, 5, 16, 17, 18, 19, 21 }) {
        // Tries states 0 to 3 for each kind, including pairs that have no row in the table above.
        for (int state = 0; state < 4; ++state) {
            TBButton button(nullptr, kind, 0);
            button.setState(state);
            for (bool enter : { true, false }) {
                // Set again before every hover, so a name left by the previous one is not checked
                // twice.
                button.setPicture(kSentinelPicture);
                hover(&button, enter);
                // A name that is still the sentinel means this state has no hover picture, as with
                // kind 19 in state 2, and there is nothing to load.
                if (button.pictureName() != kSentinelPicture)
                    QVERIFY2(!ButtonPictures::pixmap(button.pictureName()).isNull(),
                        qPrintable(button.pictureName()));
            }
        }
    }
}

// The constructor is handed a widget but does not become its child. Until a layout takes the
// button, no parent will delete it, so code that creates one without placing it has to delete it
// itself.
void ButtonsAndLabelsTest::constructedButtonHasNoParentUntilPlaced()
{
    QWidget owner;
    auto *button = new TBButton(&owner, 0, 0);
    QCOMPARE(button->parent(), nullptr);
    QCOMPARE(button->kind(), 0);
    QCOMPARE(button->id(), 0);
    QCOMPARE(button->state(), 0);

    auto *layout = new QVBoxLayout(&owner);
    // Adding the button to the owner's layout makes the owner its parent, which from then on
    // deletes it.
    layout->addWidget(button);
    QCOMPARE(button->parent(), &owner);
}

void ButtonsAndLabelsTest::swLabelReportsByIdAndFlag()
{
    struct Case
    {
        int id;
        int flag;
        bool reports;
    };
    // Flag 0 silences id 0 but not id 2, which still reports both press and release. The flag
    // alone therefore does not decide whether a label reacts.
    const Case cases[] = { { 0, 1, true }, { 0, 0, false }, { 2, 0, true }, { 1, 1, true } };
    for (const Case &c : cases) {
        SWLabel label(nullptr, c.id);
        QCOMPARE(label.enableFlag(), 1);
        label.setEnableFlag(c.flag);
        // Gives the label a size that contains the point (10, 10) clicked below.
        label.resize(100, 20);
        QSignalSpy pressed(&label, &SWLabel::PressState);
        QSignalSpy released(&label, &SWLabel::ReleaseState);
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(pressed.count(), c.reports ? 1 : 0);
        QCOMPARE(released.count(), c.reports ? 1 : 0);
        if (c.reports) {
            // The signal carries the id, so one receiver can serve several labels.
            QCOMPARE(pressed.at(0).at(0).toInt(), c.id);
            QCOMPARE(released.at(0).at(0).toInt(), c.id);
        }
    }
}

void ButtonsAndLabelsTest::swLabelStylesFollowFlag()
{
    SWLabel label(nullptr, 0);
    hover(&label, true);
    // Only the start is compared, which leaves the colours of the gradient open to change.
    QVERIFY(label.styleSheet().startsWith(
        QLatin1String("color: white; background-color: qlineargradient")));
    hover(&label, false);
    QCOMPARE(label.styleSheet(),
        QStringLiteral("color: white; background-color: rgba(39, 199, 187,100);"));
    // With flag 0 entering and leaving give the same style. It has the background of the enabled
    // label at rest, and only the text turns gray.
    label.setEnableFlag(0);
    const QString gray = QStringLiteral("color: gray; background-color: rgba(39, 199, 187,100);");
    hover(&label, true);
    QCOMPARE(label.styleSheet(), gray);
    hover(&label, false);
    QCOMPARE(label.styleSheet(), gray);
}

void ButtonsAndLabelsTest::clickLabelEmitsClickedOnPress()
{
    ClickLabel label;
    label.resize(100, 20);
    QSignalSpy clicked(&label, &ClickLabel::clicked);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The signal belongs to the press; the release that follows must not add a second one, so the
    // count stays at 1.
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

void ButtonsAndLabelsTest::pictureNamesResolveBesideProgram()
{
    const QString expected = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("BMP/LeftBar/search_N.png"));
    // Backslashes, a leading dot and a plain relative name must all lead to the same file beside
    // the program. Names starting with ":/" are Qt resources and must come back unchanged.
    QCOMPARE(ButtonPictures::path(QStringLiteral(".\\BMP\\LeftBar\\search_N.png")), expected);
    QCOMPARE(ButtonPictures::path(QStringLiteral("BMP/LeftBar/search_N.png")), expected);
    QCOMPARE(ButtonPictures::path(QStringLiteral("./BMP/LeftBar/search_N.png")), expected);
    QCOMPARE(ButtonPictures::path(QStringLiteral(":/BMP/AboutWnd/Logo.png")),
        QStringLiteral(":/BMP/AboutWnd/Logo.png"));

    // The working folder does not matter.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    // The result is stored first and checked only after the working folder is restored, because a
    // failing QVERIFY returns at once and would leave later tests in the temporary folder.
    const bool found
        = !ButtonPictures::icon(QStringLiteral(".\\BMP\\LeftBar\\search_N.png")).isNull();
    QDir::setCurrent(before);
    QVERIFY(found);

    QVERIFY(!ButtonPictures::pixmap(QStringLiteral(":/BMP/AboutWnd/Logo.png")).isNull());
    QVERIFY(!ButtonPictures::pixmap(QStringLiteral(":/MainForm/BMP/Kestrix.ico")).isNull());
}

void ButtonsAndLabelsTest::missingPictureIsEmptyAndLoggedOnce()
{
    const QString name = QStringLiteral("BMP/Nowhere/missing_N.png");
    // The same missing name is asked for three times, as icon, as pixmap and through a button, and
    // may cause one warning only. No other test here uses this name, as an earlier request could
    // already have used up that warning.
    const int warnings = warningsMentioning(name, [&] {
        // A failing check returns from the lambda only, so warningsMentioning still restores the
        // message handler.
        QVERIFY(ButtonPictures::icon(name).isNull());
        QVERIFY(ButtonPictures::pixmap(name).isNull());
        TBButton button(nullptr, 0, 0);
        button.setPicture(name);
        QVERIFY(button.icon().isNull());
        // The button keeps the requested name even though it has no icon, so pictureName() alone
        // does not show that a picture loaded.
        QCOMPARE(button.pictureName(), name);
    });
    QCOMPARE(warnings, 1);
}

// Supplies a main function with the application object that widgets and pixmaps need before they
// can be created.
QTEST_MAIN(ButtonsAndLabelsTest)
#include "test_ButtonsAndLabels.moc"
