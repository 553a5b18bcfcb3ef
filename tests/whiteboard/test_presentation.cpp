// The presentation: its slides, its pump and who deletes a slide.
#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Exercises a presentation and the slides that join it through setPresentation(): lookup by index
// and by id, the reset of view matrices, and clearing both the slide list and the command pump.
// Two tests delete presentation and slides in opposite orders and count destructor runs in this
// shared counter. It outlives a single test, so both reset it before they create a slide. Plain
// slides are not counted; where one is deleted, a QPointer that turns null shows it.
int destroyedSlides = 0;

class CountedSlide : public VxSlideScene
{
public:
    ~CountedSlide() override { ++destroyedSlides; }
};

} // namespace

TEST(Presentation, NewPresentation)
{
    VxPresentation presentation;
    EXPECT_EQ(presentation.backgroundColor(), "#FFFFFF");
    EXPECT_NE(presentation.commandPump(), nullptr);
    EXPECT_EQ(presentation.slideCount(), 0);
    EXPECT_EQ(presentation.slideAt(-1), nullptr);
    EXPECT_EQ(presentation.slideAt(0), nullptr);
    EXPECT_EQ(presentation.slideAt(presentation.slideCount()), nullptr);
    EXPECT_EQ(presentation.slideById(QString()), nullptr);
    // A plain QObject would keep this as a dynamic property and hand back 5; the presentation has
    // to drop the undeclared name.
    presentation.setProperty("anything", 5);
    EXPECT_FALSE(presentation.property("anything").isValid());
    EXPECT_EQ(presentation.asObject(), &presentation);
    EXPECT_NE(QMetaType::type("QList<QJsonObject>"), int(QMetaType::UnknownType));
    QVariant list = QVariant::fromValue(QList<QJsonObject> { QJsonObject { { "a", 1 } } });
    EXPECT_EQ(list.value<QList<QJsonObject>>().size(), 1);
    presentation.setBackgroundColor("#123456");
    EXPECT_EQ(presentation.backgroundColor(), "#123456");
}

TEST(Presentation, SlidesRegisterThemselvesAndAreFoundById)
{
    VxPresentation presentation;
    auto *first = new VxSlideScene;
    auto *second = new VxSlideScene;
    first->setPresentation(&presentation);
    second->setPresentation(&presentation);
    EXPECT_EQ(presentation.slideCount(), 2);
    EXPECT_EQ(presentation.slideAt(1), second);
    EXPECT_EQ(presentation.slides(), (QVector<VxSlideScene *> { first, second }));
    EXPECT_EQ(first->presentation(), &presentation);
    // Every slide's id is empty: the comparison is by id, so any slide is found at 0.
    EXPECT_EQ(presentation.indexOfSlide(second), 0);
    VxSlideScene outsider;
    // The outsider never joined, yet its empty id equals the first slide's, so the answer is 0 and
    // not -1. The index therefore says nothing about membership.
    EXPECT_EQ(presentation.indexOfSlide(&outsider), 0);
    EXPECT_EQ(presentation.slideById(QString()), first);
    EXPECT_EQ(presentation.slideById("x"), nullptr);

    first->viewMatrix = QMatrix(2, 0, 0, 2, 5, 5);
    second->viewMatrix = QMatrix(3, 0, 0, 3, 0, 0);
    presentation.resetSlideMatrices();
    EXPECT_TRUE(first->viewMatrix.isIdentity());
    EXPECT_TRUE(second->viewMatrix.isIdentity());
}

TEST(Presentation, ClearDeletesSlidesAndEmptiesThePump)
{
    VxPresentation presentation;
    QPointer<VxSlideScene> slide = new VxSlideScene;
    slide->setPresentation(&presentation);
    presentation.commandPump()->push(new VxCommand);
    presentation.commandPump()->push(new VxCommand);
    // Two pushes and one undo leave one command on either side, so clear() has to empty the redo
    // side as well.
    presentation.commandPump()->undo();
    // Attached after the pushes and the undo, so the spy counts just what clear() emits.
    QSignalSpy spy(&presentation, &VxPresentation::signalCmdPumpChanged);
    presentation.clear();
    EXPECT_TRUE(slide.isNull());
    EXPECT_EQ(presentation.slideCount(), 0);
    EXPECT_EQ(presentation.commandPump()->undoCount(), 0);
    EXPECT_EQ(presentation.commandPump()->redoCount(), 0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 0);
}

TEST(Presentation, SlideDeletedFirstIsDestroyedOnce)
{
    destroyedSlides = 0;
    auto *presentation = new VxPresentation;
    auto *kept = new CountedSlide;
    auto *gone = new CountedSlide;
    kept->setPresentation(presentation);
    gone->setPresentation(presentation);
    // The slide must take itself out of the list while it is destroyed. A pointer left behind
    // would be deleted a second time together with the presentation.
    delete gone; // the host deletes its scene first
    EXPECT_EQ(presentation->slideCount(), 1);
    EXPECT_EQ(presentation->slideAt(0), kept);
    delete presentation;
    EXPECT_EQ(destroyedSlides, 2);
}

TEST(Presentation, PresentationDeletedFirstDestroysItsSlidesOnce)
{
    destroyedSlides = 0;
    auto *presentation = new VxPresentation;
    QPointer<VxSlideScene> a = new CountedSlide;
    QPointer<VxSlideScene> b = new CountedSlide;
    a->setPresentation(presentation);
    b->setPresentation(presentation);
    delete presentation;
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(destroyedSlides, 2);
}

TEST(Presentation, SceneSettings)
{
    VxSlideScene scene;
    // The rectangle runs from -100000 to 100000 on both axes, which puts the origin in its centre.
    EXPECT_EQ(scene.sceneRect(), QRectF(-100000, -100000, 200000, 200000));
    EXPECT_EQ(scene.itemIndexMethod(), QGraphicsScene::NoIndex);
    EXPECT_EQ(scene.backgroundBrush().color(), QColor("#ffffff"));
    EXPECT_EQ(scene.presentation(), nullptr);
    EXPECT_TRUE(scene.slideId().isEmpty());
    EXPECT_EQ(scene.asObject(), &scene);
}
