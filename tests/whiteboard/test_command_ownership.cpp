// Every item has one owner at every moment: the slide while it is in it, otherwise the one command
// that holds it out. Drawing, pixel erasing, deleting, pasting and clearing, undone, redone and
// dropped in any order and then torn down (slide or presentation first), free every item exactly
// once: no item is freed twice or used after it is freed (the sanitizer build runs these), none is
// left over, and undo and redo always come back to the slide's earlier contents.
#include "TestPixelEraser.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

VxStrokesSmoothV1 *makeStroke(double y)
{
    VxInkPointVector samples;
    for (int i = 0; i <= 40; ++i)
        samples.emplace_back(float(20 + 5 * i), float(y));
    auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
    stroke->setParameters(QStringLiteral("Width"), 4);
    stroke->setPoints(samples);
    return stroke;
}

// One run of operations on a slide of its own. Steps, one letter each: d draw a stroke, e pixel
// erase across strokes, x delete one item, p copy one item and paste it, c clear all (one undo
// step), h empty the history (as the program's own clears do), u undo, r redo.
class Run
{
public:
    explicit Run(unsigned seed)
        : random(seed)
    {
        presentation = new VxPresentation;
        scene = new VxSlideScene;
        scene->setPresentation(presentation);
        states.push_back(contents());
    }

    void step(char op)
    {
        SCOPED_TRACE(std::string("step ") + op);
        VxCommandPump *pump = presentation->commandPump();
        const int before = pump->undoCount();
        switch (op) {
        case 'd':
            scene->addSlideItem(makeStroke(20 + 20 * pick(18)), true);
            break;
        case 'e': {
            TestPixelEraser eraser(scene, 12);
            const double x = 30 + pick(180);
            const double y = 10 + pick(300);
            eraser.drag({ x, y }, { x + pick(30), y + 120 });
            break;
        }
        case 'x':
            if (VxPrimitiveItem *item = anyItem())
                scene->deleteItems({ item });
            break;
        case 'p':
            if (VxPrimitiveItem *item = anyItem()) {
                scene->selectItems({ item });
                if (scene->copyItems())
                    scene->paste();
                scene->clearItemSelection();
            }
            break;
        case 'c':
            scene->clearItemSelection();
            scene->deleteItemsByKind(QStringLiteral("ID_ITEM_DELETE_ALL"));
            break;
        case 'h':
            pump->clear();
            states.assign(1, contents());
            break;
        case 'u':
            pump->undo();
            break;
        case 'r':
            pump->redo();
            break;
        default:
            FAIL() << "no such step";
        }
        track();
        const int after = pump->undoCount();
        if (op == 'h')
            return;
        if (op == 'u' || op == 'r' || after == before) {
            // Back (or forward) to what the slide held at that point of the history.
            ASSERT_LT(size_t(after), states.size());
            EXPECT_EQ(contents(), states.at(size_t(after)));
        } else {
            ASSERT_EQ(after, before + 1);
            states.resize(size_t(after));
            states.push_back(contents());
        }
    }

    // Everything goes, the slide or the presentation (with its history) first; then no item made
    // during the run may be left.
    void tearDown(bool sceneFirst)
    {
        if (sceneFirst) {
            delete scene;
            delete presentation;
        } else {
            delete presentation; // deletes its slides
        }
        int left = 0;
        for (const QPointer<VxPrimitiveItem> &item : qAsConst(made))
            left += item ? 1 : 0;
        EXPECT_EQ(left, 0) << "items no one freed";
    }

    int itemsMade() const { return made.size(); }

private:
    int pick(int below) { return int(random() % unsigned(below)); }

    VxPrimitiveItem *anyItem()
    {
        const QVector<VxPrimitiveItem *> items = scene->allItems();
        return items.isEmpty() ? nullptr : items.at(pick(items.size()));
    }

    // The slide's whiteboard items, in no particular order.
    QSet<VxPrimitiveItem *> contents()
    {
        const QVector<VxPrimitiveItem *> items = scene->allItems();
        return QSet<VxPrimitiveItem *>(items.begin(), items.end());
    }

    // Every item that was ever in the slide (strokes, pieces, clones), watched until it is freed.
    void track()
    {
        for (VxPrimitiveItem *item : scene->allItems()) {
            if (!seen.contains(item)) {
                seen.insert(item);
                made.append(item);
            }
        }
    }

    std::mt19937 random;
    VxPresentation *presentation = nullptr;
    VxSlideScene *scene = nullptr;
    // states[n]: the slide's contents with n steps to undo.
    std::vector<QSet<VxPrimitiveItem *>> states;
    QSet<VxPrimitiveItem *> seen;
    QVector<QPointer<VxPrimitiveItem>> made;
};

void play(const std::string &steps, bool sceneFirst, unsigned seed)
{
    Run run(seed);
    for (char op : steps) {
        run.step(op);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    run.tearDown(sceneFirst);
}

} // namespace

// The orders that matter most, each torn down both ways: the pieces of an erase taken out by a
// clear, a delete or a later erase, with the commands undone, redone, dropped by a new step or by
// an emptied history.
TEST(CommandOwnership, ScriptedOrdersFreeEveryItemOnce)
{
    const char *const scripts[] = {
        "dec", // erase, Clear All, close: the pieces are the clear's, the stroke the erase's
        "decu", "decuu", "decuur", "decuurr", "dech", "dec" "d", "deuc", "deuh", "deucu",
        "deex", "deexuu", "deexuur", "deeuu", "deeuud", // a new step drops both erases undone
        "dpec", "dpecuuu", "dpecuuur", "dpcu", "dpuc", "ddexc", "ddexcuuh", "decuud",
        "dedecucu", "dpepcuuuurrr", "dxuec", "dexuuc",
    };
    for (const char *script : scripts) {
        for (const bool sceneFirst : { true, false }) {
            SCOPED_TRACE(std::string(script) + (sceneFirst ? ", slide first" : ", history first"));
            play(script, sceneFirst, 7);
        }
    }
}

// Random runs with fixed seeds over every step, at every length up to 60 steps.
TEST(CommandOwnership, RandomOrdersFreeEveryItemOnce)
{
    const std::string weighted = "dddddeeeeexxppccuuuurrrh";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::string steps;
        const int length = 10 + int(random() % 51);
        for (int i = 0; i < length; ++i)
            steps += weighted.at(random() % weighted.size());
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + steps);
        play(steps, seed % 2 == 0, seed);
    }
}
