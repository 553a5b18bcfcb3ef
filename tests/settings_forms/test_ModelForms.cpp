// What the four USB model settings forms share: their window, placement over the main window,
// the output-size list and what a change of it does.

#include "UsbCameraBench.h"
#include "settings/FX200SettingForm.h"
#include "settings/ModelFormFrame.h"
#include "settings/NV900SettingForm.h"
#include "settings/TR410SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QFrame>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using namespace kx::test;

namespace {

// One model form behind a common face.
struct ModelForm
{
    // Owns the window. The panel pointer and the callables below hold plain pointers into it, so
    // none of them may be used once this is reset or the ModelForm is destroyed.
    std::unique_ptr<QWidget> form;
    baseCameraSettingForm *panel = nullptr;
    QString frameName;
    // The forms name their show methods differently and some take an argument, so each is wrapped
    // in a call without arguments.
    std::function<void()> show;
    std::function<void(int, int, int, int)> place;
    std::function<void(std::list<DC_VideoFormat>)> answerFormats;
    // SIGNAL() text rather than member pointers, because the signals belong to four unrelated
    // types and differ even in the case of their first letter. QSignalSpy accepts the text
    // together with the form as a plain QObject.
    const char *closeSignal = nullptr;
    const char *stopSignal = nullptr;
};

// A form asks for the camera's formats by emitting a signal with a list passed by reference, and
// the connected slot fills that list. This connects such a slot and leaves a setter in the model,
// so a test can change the answer at any time before the form asks.
template <class Form, class ResolutionSignal>
void answerWith(Form *form, ResolutionSignal signal, ModelForm &model)
{
    // Shared between the slot and the setter, because both outlive this function and must see the
    // same list. Until the setter is called the form is told of no formats.
    auto formats = std::make_shared<std::list<DC_VideoFormat>>();
    // The form is also the context object, so the slot runs directly inside the emit and the
    // caller finds its list filled when the emit returns. A queued call could not answer through a
    // reference.
    QObject::connect(
        form, signal, form, [formats](std::list<DC_VideoFormat> &list) { list = *formats; });
    model.answerFormats = [formats](std::list<DC_VideoFormat> list) { *formats = list; };
}

// Builds the named form and adapts its own method and signal names to ModelForm. A name other than
// the first three gives the NV900 form, so a new model needs a branch of its own here.
ModelForm modelForm(const QString &name)
{
    ModelForm m;
    if (name == QLatin1String("TR520")) {
        auto *f = new TR520SettingForm;
        m.form.reset(f);
        m.panel = f->panel();
        m.frameName = QStringLiteral("tr520mainframe");
        m.show = [f] { f->TR520SettingFormShow(); };
        m.place = [f](int x, int y, int w, int h) { f->slot_UpdateFormSizeGloab(x, y, w, h); };
        answerWith(f, &TR520SettingForm::GetResolutionList, m);
        m.closeSignal = SIGNAL(TR520SettingFormClose());
        m.stopSignal = SIGNAL(StopPreview_4K());
    } else if (name == QLatin1String("TR410")) {
        auto *f = new TR410SettingForm;
        // Replaces the form's waiting with a function that returns at once, so the test does not
        // spend the pauses.
        f->setWait([](int) {});
        m.form.reset(f);
        m.panel = f->panel();
        m.frameName = QStringLiteral("tr410mainframe");
        m.show = [f] { f->TR410SettingFormShow(15); };
        m.place = [f](int x, int y, int w, int h) { f->slot_UpdateFormSizeGloab(x, y, w, h); };
        answerWith(f, &TR410SettingForm::GetResolutionList, m);
        m.closeSignal = SIGNAL(TR410SettingFormClose());
        m.stopSignal = SIGNAL(StopPreview_4K());
    } else if (name == QLatin1String("FX200")) {
        auto *f = new FX200SettingForm;
        m.form.reset(f);
        m.panel = f->panel();
        m.frameName = QStringLiteral("fx200mainframe");
        m.show = [f] { f->fx200SettingFormShow(); };
        m.place = [f](int x, int y, int w, int h) { f->slot_UpdateFormSizeGloab(x, y, w, h); };
        answerWith(f, &FX200SettingForm::GetResolutionList, m);
        m.closeSignal = SIGNAL(CloseFX200SettingForm());
        m.stopSignal = SIGNAL(StopPreview_4K());
    } else {
        auto *f = new NV900SettingForm;
        m.form.reset(f);
        m.panel = f->panel();
        m.frameName = QStringLiteral("NV900mainframe");
        m.show = [f] { f->nv900SettingFormShow(16); };
        m.place = [f](int x, int y, int w, int h) { f->slot_UpdateFormSizeGloab(x, y, w, h); };
        answerWith(f, &NV900SettingForm::getResolutionList, m);
        m.closeSignal = SIGNAL(closeNV900SettingForm());
        m.stopSignal = SIGNAL(stopPreview_4K());
    }
    // ModelForm can be moved but not copied, as it owns the form. The lambdas captured the form's
    // address and not that of m, so they stay valid after the move.
    return m;
}

// Code 4 is listed as MJPEG and code 1 as H264. Since the third entry is left out, list positions
// and camera positions part ways there: output size 2 is the fourth format, 1280x720.
const std::list<DC_VideoFormat> kCameraFormats = videoFormats({
    { 4, 320, 240, 30.0 },
    { 1, 1920, 1080, 29.97 },
    { 0, 640, 480, 30.0 }, // neither H264 nor MJPEG: not offered
    { 4, 1280, 720, 7.5 },
});

} // namespace

class ModelFormsTest : public QObject
{
    Q_OBJECT

private:
    // The settings are kept in this directory, which is removed with the test object.
    QTemporaryDir m_home;

    static void addForms()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "TR520", "TR410", "FX200", "NV900" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase() { QVERIFY(useTemporarySettings(m_home)); }

    // Runs before each data row. Both the stored value and the record in memory are reset, because
    // a row that chooses a size leaves its choice in both and the next form would open on it.
    void init()
    {
        storeSetting("Resolution", 0);
        g_RegIniInfo.Resolution = 0;
    }

    void theFormIsATranslucentFramelessWindowAroundThePanel_data() { addForms(); }
    void theFormIsATranslucentFramelessWindowAroundThePanel()
    {
        QFETCH(QString, name);
        ModelForm m = modelForm(name);
        QCOMPARE(m.form->objectName(),
            name == QLatin1String("NV900") ? QStringLiteral("NV900SettingForm")
                                           : name + QStringLiteral("SettingForm"));
        QVERIFY(m.form->windowFlags().testFlag(Qt::Window));
        QVERIFY(m.form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(m.form->testAttribute(Qt::WA_TranslucentBackground));
        auto *frame = m.form->findChild<QFrame *>(m.frameName);
        QVERIFY(frame);
        QVERIFY(frame->styleSheet().contains(QStringLiteral("rgba(0,0,0,150)")));
        QVERIFY(frame->isAncestorOf(m.panel));
        // Building a form must not show it, yet its size is already fixed, so it can be placed
        // before the first showing.
        QVERIFY(!m.form->isVisible());
        QCOMPARE(m.form->size(), QSize(450, 380));
    }

    void placementFollowsTheMainWindow_data() { addForms(); }
    // The form is centred on the main window: x + (width - 450) / 2 and y + (height - 380) / 2. A
    // width and height of 0 give 500 - 225 = 275 and 400 - 190 = 210.
    void placementFollowsTheMainWindow()
    {
        QFETCH(QString, name);
        ModelForm m = modelForm(name);
        // Before any size is known the form sits up and left of the point.
        m.place(500, 400, 0, 0);
        QCOMPARE(m.form->geometry(), QRect(275, 210, 450, 380));
        // 100 + (1022 - 450) / 2 = 386 and 50 + (630 - 380) / 2 = 175.
        m.place(100, 50, 1022, 630);
        QCOMPARE(m.form->geometry(), QRect(386, 175, 450, 380));
        // A move alone keeps the last size; an odd difference is cut toward zero.
        m.place(-40, 10, -1, -1);
        // The offsets 286 and 125 from the call before are used again: -40 + 286 = 246 and 10 +
        // 125 = 135. Taking -1 as a real size would move the form far up and left.
        QCOMPARE(m.form->geometry(), QRect(246, 135, 450, 380));
        m.place(0, 0, 451, 381);
        QCOMPARE(m.form->geometry(), QRect(0, 0, 450, 380));
        // The difference is -1 in both directions, and -1 / 2 is 0 in integer division. Rounding
        // down instead would put the form at -1, -1.
        m.place(0, 0, 449, 379);
        QCOMPARE(m.form->geometry(), QRect(0, 0, 450, 380));
    }

    // Rates are written with up to six significant digits and no trailing zeros: 30.0 becomes 30,
    // 29.97 stays, and 100 / 3 becomes 33.3333.
    void outputSizesAreTheH264AndMjpegFormats()
    {
        QCOMPARE(ModelFormFrame::outputSizeItems(kCameraFormats),
            QStringList({ "MJPEG, 320x240, 30fps", "H264, 1920x1080, 29.97fps",
                "MJPEG, 1280x720, 7.5fps" }));
        QCOMPARE(ModelFormFrame::outputSizeItems(videoFormats({ { 4, 160, 120, 100.0 / 3 } })),
            QStringList({ "MJPEG, 160x120, 33.3333fps" }));
        QVERIFY(ModelFormFrame::outputSizeItems(videoFormats({ { 0, 320, 240, 30 } })).isEmpty());
    }

    // The stored number is a position in the filled list. With three sizes, 1 selects the second,
    // while 5 has no entry and leaves nothing selected, as does 2 when the list is empty.
    void showingFillsTheOutputSizesAndWritesTheChoiceBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("noFormats");
        QTest::addColumn<int>("shown");
        for (const char *name : { "TR520", "TR410", "FX200", "NV900" }) {
            QTest::addRow("%s second", name) << QString::fromLatin1(name) << 1 << false << 1;
            QTest::addRow("%s past the end", name) << QString::fromLatin1(name) << 5 << false << -1;
            QTest::addRow("%s no formats", name) << QString::fromLatin1(name) << 2 << true << -1;
        }
    }
    void showingFillsTheOutputSizesAndWritesTheChoiceBack()
    {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(bool, noFormats);
        QFETCH(int, shown);
        ModelForm m = modelForm(name);
        m.answerFormats(noFormats ? std::list<DC_VideoFormat>() : kCameraFormats);
        g_RegIniInfo.Resolution = stored;
        storeSetting("Resolution", 9); // stale on disk: the fill writes the record's value
        // The spies are made before the showing, so a signal caused by filling the list would be
        // counted.
        QSignalSpy stopped(m.form.get(), m.stopSignal);
        QSignalSpy closed(m.form.get(), m.closeSignal);
        m.show();
        QVERIFY(m.form->isVisible());
        QComboBox *sizes = m.panel->outputSizeComboBox();
        QCOMPARE(sizes->count(), noFormats ? 0 : 3);
        QCOMPARE(sizes->currentIndex(), shown);
        // A number without an entry is written back unchanged, not replaced by -1 or by the
        // nearest size.
        QCOMPARE(storedSetting("Resolution"), QByteArray::number(stored));
        QCOMPARE(int(g_RegIniInfo.Resolution), stored);
        // Filling changed nothing else.
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(closed.count(), 0);
    }

    void choosingAnOutputSizeStoresItStopsThePreviewAndCloses_data() { addForms(); }
    void choosingAnOutputSizeStoresItStopsThePreviewAndCloses()
    {
        QFETCH(QString, name);
        ModelForm m = modelForm(name);
        m.answerFormats(kCameraFormats);
        m.show();
        // Made after the showing, so the counts belong to the choice alone.
        QSignalSpy stopped(m.form.get(), m.stopSignal);
        QSignalSpy closed(m.form.get(), m.closeSignal);
        // The list opened on 0, so this is a real change. A combo box emits no index change when
        // it is set to the position it already has.
        m.panel->outputSizeComboBox()->setCurrentIndex(2);
        QCOMPARE(storedSetting("Resolution"), QByteArray("2"));
        QCOMPARE(int(g_RegIniInfo.Resolution), 2);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!m.form->isVisible());
        // The main window hears the close, so its settings button returns to normal.
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(ModelFormsTest)
#include "test_ModelForms.moc"
