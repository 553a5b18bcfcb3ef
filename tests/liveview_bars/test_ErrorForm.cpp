// The error and loading panel: texts, placement over the main window, showing and hiding.

#include "liveview/ErrorForm.h"

#include <QLabel>
#include <QTest>

// Builds a fresh panel in each test and reads its state back through its getters and the widget
// tree. The data function feeds window sizes to the placement test, while the text tests push raw
// byte strings through the two setters and check the texts and the visibility they leave behind.
// The last test tries a click and a key press before the one call that must hide the panel.
class ErrorFormTest : public QObject
{
    Q_OBJECT

private slots:
    void builtHidden();
    void placementCentresOverWindow_data();
    void placementCentresOverWindow();
    void loadingKeepsTitle();
    void nullTextsAreEmpty();
    void onlyCloseHides();
};

void ErrorFormTest::builtHidden()
{
    ErrorForm panel;
    QVERIFY(panel.isHidden());
    QCOMPARE(panel.objectName(), QStringLiteral("errorform"));
    QCOMPARE(panel.title(), QStringLiteral("Title"));
    QCOMPARE(panel.message(), QStringLiteral("Message"));
    auto *title = panel.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(title);
    QCOMPARE(title->geometry(), QRect(85, 0, 211, 31));
    QVERIFY(title->font().bold());
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(0, 0, 0));
}

void ErrorFormTest::placementCentresOverWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("geometry");
    // The x value is plain centring, (1920 - 400) / 2 = 760, and 1281 gives 440 because the half
    // pixel is dropped. The y value lies below the plain centre: (1080 - 170) / 2 would be 455,
    // while 501 is expected.
    QTest::newRow("1920x1080") << 1920 << 1080 << QRect(760, 501, 400, 170);
    QTest::newRow("1022x630") << 1022 << 630 << QRect(311, 257, 400, 170);
    QTest::newRow("odd sizes") << 1281 << 801 << QRect(440, 349, 400, 170);
}

void ErrorFormTest::placementCentresOverWindow()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, geometry);
    QWidget window;
    // The panel is a child of the window, so its geometry is in window coordinates. Declared
    // second, it is destroyed before its parent.
    ErrorForm panel(&window);
    panel.UpdateFormSize(width, height);
    QCOMPARE(panel.geometry(), geometry);
}

void ErrorFormTest::loadingKeepsTitle()
{
    ErrorForm panel;
    QByteArray title("Camera");
    QByteArray error("Please check your connection.");
    panel.setErrorMessage(title.data(), error.data());
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.title(), QStringLiteral("Camera"));
    QCOMPARE(panel.message(), QStringLiteral("Please check your connection."));

    // The last two bytes are one letter in UTF-8, so a panel that decoded them as Latin-1 would
    // show two characters and fail the comparison below.
    QByteArray loading("Loading ... \xc3\xa4");
    panel.setLoadingMessage(loading.data());
    QCOMPARE(panel.title(), QStringLiteral("Camera"));
    QCOMPARE(panel.message(), QString::fromUtf8("Loading ... \xc3\xa4"));
    QVERIFY(panel.isVisible());
}

void ErrorFormTest::nullTextsAreEmpty()
{
    ErrorForm panel;
    panel.setErrorMessage(nullptr, nullptr);
    QCOMPARE(panel.title(), QString());
    QCOMPARE(panel.message(), QString());
    panel.setLoadingMessage(nullptr);
    QCOMPARE(panel.message(), QString());
}

void ErrorFormTest::onlyCloseHides()
{
    ErrorForm panel;
    QByteArray text("x");
    panel.setLoadingMessage(text.data());
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::keyClick(&panel, Qt::Key_Escape);
    QVERIFY(panel.isVisible());
    panel.CloseErrorForm();
    QVERIFY(panel.isHidden());
}

QTEST_MAIN(ErrorFormTest)
#include "test_ErrorForm.moc"
