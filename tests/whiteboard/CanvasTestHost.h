#pragma once

#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/VxModule.h"
#include "whiteboard/shapes/VxModuleRegistry.h"

#include <QApplication>
#include <QMap>
#include <QMouseEvent>
#include <QTest>
#include <QVector>
#include <QWidget>

// One call a tool received.
struct ToolCall
{
    VxModule *tool;
    QString phase; // "start", "move", "end", "cancel"
    QPointF point;
    QVariantMap params;
};

// A tool that records every call it gets and otherwise behaves as the tool base does. With
// drawsItems it puts a plain item into the slide as a drawing in progress at each press, as the
// pen does, so the base's end records it and its cancel drops it.
class RecordingTool : public VxModule
{
public:
    RecordingTool(const QString &moduleId, QVector<ToolCall> *log, bool pen)
        : m_log(log)
        , m_pen(pen)
    {
        m_moduleId = moduleId;
    }
    QVariant property(const QString &name) override
    {
        if (name == QLatin1String("PenModule"))
            return m_pen;
        return VxModule::property(name);
    }
    void performTouchStart(QPointF point, QVariantMap params) override
    {
        m_log->append({ this, QStringLiteral("start"), point, params });
        VxModule::performTouchStart(point, params);
    }
    void performTouchMove(QPointF point, QVariantMap params) override
    {
        m_log->append({ this, QStringLiteral("move"), point, params });
        VxModule::performTouchMove(point, params);
    }
    void performTouchEnd(QPointF point, QVariantMap params) override
    {
        m_log->append({ this, QStringLiteral("end"), point, params });
        VxModule::performTouchEnd(point, params);
    }
    void cancelTouch(QVariantMap params) override
    {
        m_log->append({ this, QStringLiteral("cancel"), QPointF(), params });
        VxModule::cancelTouch(params);
    }
    void createItem(const QString &itemId, QVariantMap params) override
    {
        VxModule::createItem(itemId, params);
        if (!drawsItems || !canvas() || !canvas()->slideScene())
            return;
        auto *item = new VxPrimitiveItem(QStringLiteral("ID_TEST_DRAWING"));
        item->setParameters(QStringLiteral("BoundingBox"), QStringLiteral("0,0,40,40"));
        m_currentItem = item;
        canvas()->slideScene()->addDrawingItem(item);
    }
    void setCursorShape(Qt::CursorShape shape) { m_cursor = QCursor(shape); }

    bool drawsItems = false;

private:
    QVector<ToolCall> *m_log;
    bool m_pen;
};

// Puts recording tools behind every tool class of the factory for the test's length and puts
// the previous makers back after it.
class RecordingTools
{
public:
    RecordingTools()
    {
        const QMap<QString, QString> modules {
            { "VxModuleSelect", "ID_MODULE_SELECT" },
            { "VxModuleDelete", "ID_MODULE_DELETE" },
            { "VxModuleSmooth", "ID_MODULE_STROKESMOOTH" },
            { "VxModuleTextBox", "ID_MODULE_TEXTBOX" },
            { "VxModuleBasicGraph", "ID_MODULE_SHAPE" },
        };
        for (auto it = modules.cbegin(); it != modules.cend(); ++it) {
            m_saved.insert(it.key(), VxModuleRegistry::maker(it.key()));
            const QString className = it.key();
            const QString moduleId = it.value();
            VxModuleRegistry::setMaker(className, [this, className, moduleId]() -> VxModule * {
                auto *tool = new RecordingTool(
                    moduleId, &log, className == QLatin1String("VxModuleSmooth"));
                tool->drawsItems = className == QLatin1String("VxModuleSmooth");
                classOf.insert(tool, className);
                return tool;
            });
        }
    }
    ~RecordingTools()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            VxModuleRegistry::setMaker(it.key(), it.value());
    }
    QVector<ToolCall> callsOf(VxModule *tool) const
    {
        QVector<ToolCall> calls;
        for (const ToolCall &call : log) {
            if (call.tool == tool)
                calls.append(call);
        }
        return calls;
    }

    QVector<ToolCall> log;
    QMap<VxModule *, QString> classOf;

private:
    QMap<QString, VxModuleRegistry::Maker> m_saved;
};

// The host a drawing window is: presentation, slide scene and canvas made and set up in the
// order the annotation window uses. The canvas owns the presentation, which owns the slide.
class CanvasHost
{
public:
    explicit CanvasHost(QSize size = QSize(400, 300))
    {
        window.resize(size);
        presentation = new VxPresentation;
        scene = new VxSlideScene;
        scene->setPresentation(presentation);
        scene->setSceneRect(0, 0, size.width(), size.height());
        canvas = new VxSimpleCanvas(&window);
        canvas->setGeometry(0, 0, size.width(), size.height());
        canvas->createDispatcher();
        canvas->sltPreActiveSlide(scene);
        canvas->setPresentation(presentation);
        presentation->commandPump()->clear();
        canvas->setTransparentMode(true, false);
        canvas->slot_switchModule(QStringLiteral("ID_ITEM_STROKE_SELECT"));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }
    ~CanvasHost() { delete canvas; }

    // A mouse event of the given source straight to the viewport, as the window system gives it.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        QWidget *viewport = canvas->viewport();
        const QPointF global = viewport->mapToGlobal(pos);
        QMouseEvent event(type, pos, pos, global, button, buttons, Qt::NoModifier, source);
        QApplication::sendEvent(viewport, &event);
    }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        send(QEvent::MouseButtonPress, pos, button, button, source);
    }
    void drag(QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton,
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, buttons, source);
    }
    void hover(QPoint pos) { send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        send(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, source);
    }
    // Paints the view now, as the window system would before the user can point at anything.
    void paint()
    {
        QApplication::processEvents();
        canvas->viewport()->repaint();
    }
    // A press, one move and a release.
    void stroke(QPoint from, QPoint to)
    {
        press(from);
        drag(to);
        release(to);
    }
    // A stroke drawn by the pen in eight moves, in view pixels; answers the slide's topmost item
    // then (the stroke). The pen stays current.
    VxPrimitiveItem *penStroke(QPoint from, QPoint to)
    {
        canvas->slot_switchModule(QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
        press(from);
        for (int i = 1; i <= 8; ++i)
            drag(from + (to - from) * i / 8);
        release(to);
        const QVector<VxPrimitiveItem *> all = scene->allItems();
        return all.isEmpty() ? nullptr : all.first();
    }

    QWidget window;
    VxPresentation *presentation = nullptr;
    VxSlideScene *scene = nullptr;
    VxSimpleCanvas *canvas = nullptr;
};

// The pen strokes a scene holds, drawn or finished.
inline QVector<VxStrokesSmoothV1 *> strokesIn(QGraphicsScene *scene)
{
    QVector<VxStrokesSmoothV1 *> strokes;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *stroke = dynamic_cast<VxStrokesSmoothV1 *>(item))
            strokes.append(stroke);
    }
    return strokes;
}
