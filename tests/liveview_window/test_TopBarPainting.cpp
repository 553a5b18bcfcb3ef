// The top bar on the main window while the live picture shows: it lies above the picture area in
// the window's stacking order, with the width of the window, and a repaint of the whole window
// leaves its buttons drawn (not the picture area's black over them).
#include "liveview/LiveVideoWidget.h"
#include "liveview/MTBForm.h"
#include "liveview/PreviewForm.h"
#include "store/SettingsStore.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

class IgnoringWarnings : public IWarningBox
{
public:
    void warning(const QString &) override { }
};

// Counts the window's update requests: each one repaints what was marked for update.
class UpdateCounter : public QObject
{
public:
    int updates = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++updates;
        return false;
    }
};

// The pixels of rect in the window's backing store that are not black: what the window has
// drawn there, whatever the platform later shows.
int litPixels(QWidget *window, const QRect &rect)
{
    QBackingStore *store = window->backingStore();
    if (!store)
        return -1;
    auto *image = dynamic_cast<QImage *>(store->paintDevice());
    if (!image || image->isNull())
        return -1;
    const qreal ratio = image->devicePixelRatio();
    const QRect area = QRect(rect.topLeft() * ratio, rect.size() * ratio) & image->rect();
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image->pixel(x, y)) > 64)
                ++lit;
    return lit;
}

} // namespace

class TopBarPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void barLiesAbovePictureAreaWithTheWindowWidth();
    void wholeWindowRepaintKeepsTheBarDrawn();

private:
    void showWithLivePicture();

    QTemporaryDir m_home;
    std::unique_ptr<PreviewForm> m_form;
    MTBForm *m_bar = nullptr;
};

void TopBarPaintingTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toLocal8Bit());
    QCOMPARE(PivraInitialize(), 0);
}

void TopBarPaintingTest::init()
{
    PreviewFormServices services;
    services.warningBox = std::make_unique<IgnoringWarnings>();
    services.sleepMs = [](int) {};
    services.renderPath = LiveVideoWidget::RenderPath::Software;
    m_form = std::make_unique<PreviewForm>(nullptr, std::move(services));
    // Placed and sized as the program's form set does: made without parent, then put on the
    // window, following the window's size.
    m_bar = new MTBForm;
    m_bar->setParent(m_form.get());
    connect(m_form.get(), &PreviewForm::PreviewFormSizeChanged, m_bar, &MTBForm::UpdateFormSize);
}

void TopBarPaintingTest::cleanup()
{
    m_form.reset();
    m_bar = nullptr;
}

void TopBarPaintingTest::showWithLivePicture()
{
    m_form->DisplayForm();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // What the start of the live picture does to the picture area.
    m_form->videoSurface()->show();
    m_form->VideoPlayerResize();
    QTRY_VERIFY(m_form->videoSurface()->isVisible());
}

void TopBarPaintingTest::barLiesAbovePictureAreaWithTheWindowWidth()
{
    showWithLivePicture();
    const QObjectList children = m_form->children();
    const int barIndex = children.indexOf(m_bar);
    const int pictureIndex = children.indexOf(m_form->videoWidget());
    QVERIFY(barIndex >= 0);
    QVERIFY(pictureIndex >= 0);
    QVERIFY2(barIndex > pictureIndex, "the top bar is stacked under the picture area");
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->geometry(), QRect(0, 0, m_form->width(), PreviewForm::kTopBarHeight));
    QCOMPARE(m_form->videoSurface()->geometry().top(), PreviewForm::kTopBarHeight);
}

void TopBarPaintingTest::wholeWindowRepaintKeepsTheBarDrawn()
{
    showWithLivePicture();
    const QRect barArea(0, 0, m_form->width(), PreviewForm::kTopBarHeight);
    // The first picture of the bar: its tab pictures and the active tab.
    QTRY_VERIFY(litPixels(m_form.get(), barArea) > 500);
    const int drawn = litPixels(m_form.get(), barArea);

    // A later repaint of the whole window (a page switch, a restored window) while the live
    // picture shows.
    UpdateCounter counter;
    m_form->installEventFilter(&counter);
    m_form->update();
    QTRY_VERIFY(counter.updates > 0);
    QCOMPARE(litPixels(m_form.get(), barArea), drawn);
}

QTEST_MAIN(TopBarPaintingTest)
#include "test_TopBarPainting.moc"
