#pragma once

#include "liveview/YuvConversion.h"

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

struct DC_Video_Frame;
struct SwsContext;
class QOpenGLShaderProgram;
class QPainter;

// The surface the live picture is drawn on. A frame is taken over while presentFrame() runs, so
// the caller can give it back to the camera library right after; the picture is letterboxed by
// its own aspect inside the widget, on black.
//
// Two paths exist, chosen when the surface is made and fixed for its life:
// - OpenGL: the Y, U and V planes become three single-channel textures, sized from each frame,
//   and a shader converts them (full and video range, 4:2:0 and 4:2:2);
// - Software: libswscale converts and scales each frame straight to the letterboxed size in a
//   QImage, which is painted as it is. This is the path where no OpenGL context can be had
//   (the offscreen platform, a server without GL), and the one an OpenGL surface falls back to
//   when its shader cannot be built or a frame exceeds the largest texture.
class LiveVideoWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    enum class RenderPath { OpenGL, Software };

    // The path for a request text ("opengl", "software"; anything else chooses by itself) and
    // whether OpenGL can be used: OpenGL only where it is usable.
    static RenderPath choosePath(const QByteArray &request, bool openGLUsable);
    // The path for this process: the request in KESTRIX4K_RENDERER, and whether an OpenGL
    // context can be made here (asked once).
    static RenderPath defaultPath();
    static bool openGLUsable();

    // The rectangle of a picture of pictureSize scaled into area with its aspect kept, centred.
    static QRect letterbox(const QSize &area, const QSize &pictureSize);

    explicit LiveVideoWidget(QWidget *parent = nullptr, RenderPath path = defaultPath());
    ~LiveVideoWidget() override;

    RenderPath renderPath() const { return path_; }

    // Draws frame. True when the frame's picture is now what the surface shows; false when it
    // could not be (hidden or empty surface, unknown pixel format, missing planes, a size of
    // less than 2 x 2) and the previous picture stays.
    bool presentFrame(const DC_Video_Frame &frame);

    // The part of the last frame drawn: odd widths and heights lose their last column or row,
    // as chroma is shared by pairs.
    QRect sourceRect() const { return sourceRect_; }
    // Where the picture lies in the widget (empty before the first frame).
    QRect pictureRect() const;
    // The conversion of the last frame drawn.
    const YuvConversion &conversion() const { return conversion_; }

signals:
    // The size of the pictures drawn changed (the first frame too).
    void pictureSizeChanged(QSize size);

protected:
    void initializeGL() override;
    void paintGL() override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QPaintDevice *redirected(QPoint *offset) const override;
    QPaintEngine *paintEngine() const override;

private:
    bool uploadPlanes(const DC_Video_Frame &frame);
    bool convertInSoftware(const DC_Video_Frame &frame);
    void paintSoftwareImage(QPainter &painter);
    void releaseTextures();
    QSize deviceSize() const;

    RenderPath path_;
    // Whether Qt composes this widget through OpenGL; otherwise it paints like a plain widget.
    const bool composedByOpenGL_;

    QSize picture_; // source rectangle size of the last frame drawn
    QRect sourceRect_;
    YuvConversion conversion_;

    // OpenGL path.
    bool glReady_ = false;
    bool unpackRowLength_ = false;
    bool singleChannelRed_ = false; // GL_RED instead of GL_LUMINANCE (core profiles)
    int maxTextureSize_ = 0;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    unsigned textures_[3] = { 0, 0, 0 };
    QSize textureSizes_[3];
    QSize lumaSize_; // full size of the plane-0 texture
    std::vector<unsigned char> repacked_; // rows copied tight where GL cannot skip row padding
    bool haveTexturePicture_ = false;

    // Software path.
    SwsContext *sws_ = nullptr;
    int swsKey_[6] = { 0, 0, 0, 0, 0, 0 }; // what the context was made for
    QImage image_;
};
