#pragma once

#include <QEvent>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <memory>
#include <mutex>

namespace grabnel {

// The latest picture a renderer received and the window that shows it, shared between the
// renderer (on the source's thread) and the window (on the GUI thread).
struct PictureStore
{
    std::mutex mutex;
    QImage picture;
    QWidget *window = nullptr; // set and cleared on the GUI thread, under mutex
    std::atomic<int> framesDrawn { 0 };
    std::atomic<int> framesDelivered { 0 };
};

// The video window: a child of the client's owner widget that draws the renderer's latest
// picture, stretched to the window (the window itself is fitted to the picture's aspect).
class VideoWindowWidget : public QWidget
{
public:
    VideoWindowWidget(QWidget *owner, std::shared_ptr<PictureStore> store);
    ~VideoWindowWidget() override;

    // The type of the event a renderer posts when a new picture waits.
    static QEvent::Type pictureEvent();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<PictureStore> store_;
};

} // namespace grabnel
