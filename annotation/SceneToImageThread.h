#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

class QGraphicsScene;

// Delivers the drawing as an image every period. The scene's items belong to the GUI thread, so
// the worker only keeps the time: each period it asks for one render, which runs on the GUI
// thread (where this object lives), and the image leaves by value with SendSceneImage. A render
// slower than the period is followed at once by the next; stop() wakes the worker at once.
class SceneToImageThread : public QThread
{
    Q_OBJECT

public:
    SceneToImageThread(QGraphicsScene *scene, double seconds, QObject *parent = nullptr);
    ~SceneToImageThread() override;

    // Asks the worker to end; it does so without waiting out its period.
    void stop();

signals:
    void SendSceneImage(QImage image);
    void renderDue();

protected:
    void run() override;

private:
    void renderNow();

    QPointer<QGraphicsScene> scene;
    std::atomic<bool> stopped { false };
    double periodMs;
    QMutex mutex;
    QWaitCondition wake;
    bool renderPending = false;
};
