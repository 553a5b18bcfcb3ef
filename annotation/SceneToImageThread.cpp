/*
 * Paces periodic renders with a handshake: the worker sets renderPending and sleeps on the
 * condition until renderNow has sent the image and cleared it.
 */
#include "annotation/SceneToImageThread.h"

#include "annotation/SceneImage.h"

#include <QElapsedTimer>
#include <QGraphicsScene>

SceneToImageThread::SceneToImageThread(QGraphicsScene *scene, double seconds, QObject *parent)
    : QThread(parent)
    , scene(scene)
    , periodMs(seconds * 1000.0)
{
    // Queued: the worker emits, the render runs on the thread that owns this object and the scene.
    connect(this, &SceneToImageThread::renderDue, this, &SceneToImageThread::renderNow,
        Qt::QueuedConnection);
}

SceneToImageThread::~SceneToImageThread()
{
    // A QThread must not be destroyed while running, so the worker is woken and waited for.
    stop();
    wait();
}

void SceneToImageThread::stop()
{
    QMutexLocker locker(&mutex);
    stopped = true;
    wake.wakeAll();
}

void SceneToImageThread::run()
{
    while (!stopped) {
        QElapsedTimer elapsed;
        elapsed.start();
        QMutexLocker locker(&mutex);
        // Set under the mutex before the signal, so renderNow cannot clear it until the worker
        // waits.
        renderPending = true;
        emit renderDue();
        while (renderPending && !stopped)
            wake.wait(&mutex);
        // With a 500 ms period and a 120 ms render, 380 ms remain.
        const qint64 remainingMs = qint64(periodMs) - elapsed.elapsed();
        if (remainingMs > 0 && !stopped)
            wake.wait(&mutex, static_cast<unsigned long>(remainingMs));
    }
}

void SceneToImageThread::renderNow()
{
    const QImage image = renderSceneImage(scene.data());
    emit SendSceneImage(image);
    QMutexLocker locker(&mutex);
    renderPending = false;
    wake.wakeAll();
}
