/*
 * Takes planar YUV frames, turns each into a picture held by the widget, and paints that picture
 * letterboxed on black. presentFrame() checks a frame, stores its conversion and even-sized
 * picture size, and has uploadPlanes() or convertInSoftware() copy the pixels; it then only
 * schedules a repaint. paintGL() or paintEvent() later draws from the textures or from image_,
 * never from the frame. The OpenGL path takes no frame until initializeGL() has set glReady_, and
 * haveTexturePicture_ tells paintGL() which of the two stores holds the current picture. Where no
 * OpenGL context can be made, the event overrides bypass QOpenGLWidget.
 */
#include "liveview/LiveVideoWidget.h"

#include "DC_Types.h"
#include "platform/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace {

// A frame side beyond this is no camera picture; it is refused rather than allocated.
constexpr int kLargestSide = 16384;

// Positions arrive in clip coordinates already, so there is no transform; the letterboxing comes
// from the viewport that paintGL() sets.
const char *const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 lumaCoord;
void main()
{
    lumaCoord = texCoord;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Samples the three planes, subtracts the offset before the matrix is applied, and clamps because
// some YUV triples fall outside the RGB range. chromaScale corrects the chroma coordinate for
// planes whose size was rounded up. OpenGL ES gives fragment shaders no default float precision,
// hence the guarded line at the top.
const char *const kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 lumaCoord;
uniform sampler2D planeY;
uniform sampler2D planeU;
uniform sampler2D planeV;
uniform mat3 yuvToRgb;
uniform vec3 yuvOffset;
uniform vec2 chromaScale;
void main()
{
    vec2 chromaCoord = lumaCoord * chromaScale;
    vec3 yuv = vec3(texture2D(planeY, lumaCoord).r, texture2D(planeU, chromaCoord).r,
        texture2D(planeV, chromaCoord).r);
    gl_FragColor = vec4(clamp(yuvToRgb * (yuv - yuvOffset), 0.0, 1.0), 1.0);
}
)";

// Divides by 2^shift and rounds up, as chroma planes do for odd sizes. The right shift of the
// negated value rounds down, so negating again rounds up: for 5 and shift 1, -5 >> 1 is -3, giving
// 3, where 5 >> 1 would give 2.
int ceilShift(int value, int shift)
{
    return -((-value) >> shift);
}

// libswscale takes the range separately; the JPEG formats are their video-range twins.
AVPixelFormat videoRangeTwin(int format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    default:
        return static_cast<AVPixelFormat>(format);
    }
}

// Warns once per format for the life of the process; presentFrame() comes here with each refused
// frame, which would otherwise flood the log. The set has no lock, so calls belong on one thread.
void noteUnknownFormat(int format)
{
    static QSet<int> reported;
    if (reported.contains(format))
        return;
    reported.insert(format);
    qCWarning(kxLiveView, "LiveVideoWidget: pixel format %d is not drawn", format);
}

} // namespace

LiveVideoWidget::RenderPath LiveVideoWidget::choosePath(
    const QByteArray &request, bool openGLUsable)
{
    // Only "software" has an effect of its own, whatever its case or surrounding blanks; any other
    // text, an empty one too, gets OpenGL when it is usable.
    if (request.trimmed().toLower() == "software" || !openGLUsable)
        return RenderPath::Software;
    return RenderPath::OpenGL;
}

LiveVideoWidget::RenderPath LiveVideoWidget::defaultPath()
{
    return choosePath(qgetenv("KESTRIX4K_RENDERER"), openGLUsable());
}

bool LiveVideoWidget::openGLUsable()
{
    // The answer is worked out on the first call and kept for the process, a false one included.
    // The first call therefore has to come after the QGuiApplication exists, or every later
    // surface is drawn in software.
    static const bool usable = [] {
        if (!QGuiApplication::instance())
            return false;
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        // Creating a context is not proof enough: it must also become current on a surface before
        // OpenGL counts as usable.
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        context.doneCurrent();
        return true;
    }();
    return usable;
}

// Fits the width first and falls back to the height when the result is too tall. A 1920 x 1080
// picture in 1000 x 500 would need 562 rows, so the height becomes 500, the width 888 and the left
// edge 56. Division rounds down, so an extreme aspect can give a side of 0; callers test the
// result with isEmpty().
QRect LiveVideoWidget::letterbox(const QSize &area, const QSize &pictureSize)
{
    if (area.isEmpty() || pictureSize.isEmpty())
        return {};
    qint64 width = area.width();
    qint64 height = width * pictureSize.height() / pictureSize.width();
    if (height > area.height()) {
        height = area.height();
        width = height * pictureSize.width() / pictureSize.height();
    }
    return QRect(int((area.width() - width) / 2), int((area.height() - height) / 2), int(width),
        int(height));
}

LiveVideoWidget::LiveVideoWidget(QWidget *parent, RenderPath path)
    : QOpenGLWidget(parent)
    , path_(path)
    , composedByOpenGL_(openGLUsable())
{
    // Qt no longer clears the background before painting, so each paint has to cover the whole
    // widget, bars included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    qCDebug(kxLiveView) << "LiveVideoWidget: drawing"
                        << (path_ == RenderPath::OpenGL ? "with OpenGL" : "in software");
}

LiveVideoWidget::~LiveVideoWidget()
{
    // Textures can only be deleted with their context current, and this has to happen before the
    // base class destroys that context.
    if (glReady_ && context()) {
        makeCurrent();
        releaseTextures();
        doneCurrent();
    }
    sws_freeContext(sws_);
}

// The widget's size in physical pixels, in which GL viewports and the software image are measured;
// 800 x 450 at a ratio of 2 gives 1600 x 900.
QSize LiveVideoWidget::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

QRect LiveVideoWidget::pictureRect() const
{
    return letterbox(size(), picture_);
}

bool LiveVideoWidget::presentFrame(const DC_Video_Frame &frame)
{
    if (!isVisible() || !frame.data[0] || !frame.data[1] || !frame.data[2])
        return false;
    if (frame.width < 2 || frame.height < 2 || frame.width > kLargestSide
        || frame.height > kLargestSide)
        return false;
    // The conversion says whether the format can be drawn and how far its chroma planes are
    // shifted, which the stride check below needs.
    const YuvConversion conversion
        = YuvConversion::forFrame(frame.format, frame.width, frame.height);
    if (!conversion.supported) {
        noteUnknownFormat(frame.format);
        return false;
    }
    const int chromaWidth = ceilShift(frame.width, conversion.chromaShiftX);
    // Each stride must hold a full row of its plane, or copying would read beyond it. This also
    // turns away negative strides, which bottom-up pictures use.
    if (frame.linesize[0] < frame.width || frame.linesize[1] < chromaWidth
        || frame.linesize[2] < chromaWidth)
        return false;

    // Clearing the lowest bit rounds down to even: 1921 x 1081 becomes 1920 x 1080.
    const QSize picture(frame.width & ~1, frame.height & ~1);
    const QSize previous = picture_;
    // Both members are set before the pixels are copied, because uploadPlanes() reads the chroma
    // shifts from conversion_ and convertInSoftware() reads its source size from picture_.
    conversion_ = conversion;
    picture_ = picture;

    bool drawn = false;
    if (path_ == RenderPath::OpenGL) {
        if (!glReady_)
            return false; // not shown yet: nothing to draw into
        if (frame.width <= maxTextureSize_ && frame.height <= maxTextureSize_) {
            drawn = uploadPlanes(frame);
            haveTexturePicture_ = drawn;
        } else {
            // Larger than any texture this GL can hold: scaled in software instead.
            drawn = convertInSoftware(frame);
            // Sends paintGL() to image_ for this picture while path_ stays OpenGL; the next frame
            // that fits a texture sets the flag again.
            haveTexturePicture_ = false;
        }
    } else {
        drawn = convertInSoftware(frame);
    }
    if (!drawn) {
        // The old size goes back, and pictureRect() with it.
        picture_ = previous;
        return false;
    }
    sourceRect_ = QRect(QPoint(0, 0), picture);
    if (picture != previous)
        emit pictureSizeChanged(picture);
    update();
    return true;
}

bool LiveVideoWidget::convertInSoftware(const DC_Video_Frame &frame)
{
    // Scaling straight to physical pixels lets the painter copy the image one to one, without a
    // second scaling on high-density screens.
    const QSize target = letterbox(deviceSize(), picture_).size();
    if (target.isEmpty())
        return false;
    const AVPixelFormat source = videoRangeTwin(frame.format);
    const int key[6] = { picture_.width(), picture_.height(), int(source), target.width(),
        target.height(), int(conversion_.standard) * 2 + int(conversion_.fullRange) };
    SwsContext *context = sws_getCachedContext(sws_, picture_.width(), picture_.height(), source,
        target.width(), target.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!context) {
        qCWarning(kxLiveView, "LiveVideoWidget: no scaler for %dx%d format %d", picture_.width(),
            picture_.height(), frame.format);
        return false;
    }
    // sws_getCachedContext() compares sizes, formats and flags but not colours, so a change of
    // standard or range alone returns the same context. The key catches that: going from video to
    // full range raises its last entry by one.
    if (context != sws_ || !std::equal(std::begin(key), std::end(key), std::begin(swsKey_))) {
        const int standard = conversion_.standard == YuvConversion::Standard::Bt709 ? SWS_CS_ITU709
                                                                                    : SWS_CS_ITU601;
        // The source range follows the frame, while the RGB output is full range. Brightness 0 and
        // 1 << 16 for contrast and saturation are neutral, as the latter two are 16.16 fixed-point
        // factors of 1.0.
        sws_setColorspaceDetails(context, sws_getCoefficients(standard),
            conversion_.fullRange ? 1 : 0, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16,
            1 << 16);
        std::copy(std::begin(key), std::end(key), std::begin(swsKey_));
    }
    sws_ = context;

    // The image is reused while the target size stays the same, so a steady stream allocates
    // nothing here per frame.
    if (image_.size() != target || image_.format() != QImage::Format_RGB32)
        image_ = QImage(target, QImage::Format_RGB32);
    uint8_t *destination[4] = { image_.bits(), nullptr, nullptr, nullptr };
    const int destinationStride[4] = { int(image_.bytesPerLine()), 0, 0, 0 };
    const int rows = sws_scale(
        sws_, frame.data, frame.linesize, 0, picture_.height(), destination, destinationStride);
    if (rows <= 0)
        return false;
    // A newly made QImage has a ratio of 1, so this is set after each conversion; without it the
    // painter would draw the picture too large on high-density screens.
    image_.setDevicePixelRatio(devicePixelRatioF());
    return true;
}

void LiveVideoWidget::initializeGL()
{
    // Comes before the early return because paintGL() clears through these functions on the
    // software path too.
    initializeOpenGLFunctions();
    if (path_ != RenderPath::OpenGL)
        return;
    QOpenGLContext *current = context();
    const QSurfaceFormat format = current->format();
    // Desktop OpenGL and ES 3 can skip row padding during an upload; ES 2 can only with this
    // extension. Without it uploadPlanes() packs the rows itself.
    unpackRowLength_ = !current->isOpenGLES() || format.majorVersion() >= 3
        || current->hasExtension("GL_EXT_unpack_subimage");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    program_ = std::make_unique<QOpenGLShaderProgram>();
    const bool built = program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader)
        && program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader)
        && program_->link();
    if (!built) {
        qCWarning(kxLiveView) << "LiveVideoWidget: the live picture shader failed, drawing in"
                              << "software:" << program_->log();
        program_.reset();
        // glReady_ stays false and path_ changes for good, so presentFrame() sends the following
        // frames to convertInSoftware().
        path_ = RenderPath::Software;
        return;
    }
    glGenTextures(3, textures_);
    for (unsigned texture : textures_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mipmaps, which these textures do not have; they
        // would then count as incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps the picture's edges from blending with the opposite side, and ES 2
        // requires it for sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glReady_ = true;
    // The context can go before the widget does, for instance when the widget moves to another
    // window. Qt then calls initializeGL() again for the new context, which makes new textures.
    connect(current, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseTextures();
        doneCurrent();
    });
    qCDebug(kxLiveView, "LiveVideoWidget: OpenGL %d.%d%s, textures up to %d", format.majorVersion(),
        format.minorVersion(), current->isOpenGLES() ? " ES" : "", maxTextureSize_);
}

// Needs the context current, which both callers see to. Clearing the sizes makes the next
// uploadPlanes() allocate storage again, and the cleared glReady_ turns a second call into a
// no-op.
void LiveVideoWidget::releaseTextures()
{
    if (!glReady_)
        return;
    glDeleteTextures(3, textures_);
    std::fill(std::begin(textures_), std::end(textures_), 0u);
    std::fill(std::begin(textureSizes_), std::end(textureSizes_), QSize());
    program_.reset();
    glReady_ = false;
    haveTexturePicture_ = false;
}

bool LiveVideoWidget::uploadPlanes(const DC_Video_Frame &frame)
{
    // Frames arrive outside paintGL(), where Qt has not made the context current.
    makeCurrent();
    // The default alignment of 4 would assume padded rows: a plane 961 bytes wide would be read as
    // if each row took 964.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int plane = 0; plane < 3; ++plane) {
        const int width
            = plane == 0 ? frame.width : ceilShift(frame.width, conversion_.chromaShiftX);
        const int height
            = plane == 0 ? frame.height : ceilShift(frame.height, conversion_.chromaShiftY);
        glBindTexture(GL_TEXTURE_2D, textures_[plane]);
        // Storage is allocated only when a plane's size changes; otherwise the upload overwrites
        // the existing texture.
        if (textureSizes_[plane] != QSize(width, height)) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE,
                GL_UNSIGNED_BYTE, nullptr);
            textureSizes_[plane] = QSize(width, height);
        }
        const int stride = frame.linesize[plane];
        const unsigned char *rows = frame.data[plane];
        // Padding, such as 1920 bytes of picture in a stride of 1984, is either packed away here
        // or skipped by GL. The row length is counted in pixels, which equals bytes for one-byte
        // texels.
        if (stride != width && !unpackRowLength_) {
            repacked_.resize(size_t(width) * size_t(height));
            for (int row = 0; row < height; ++row)
                std::memcpy(repacked_.data() + size_t(row) * width, rows + size_t(row) * stride,
                    size_t(width));
            rows = repacked_.data();
        } else if (stride != width) {
            glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
        }
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, 0, 0, width, height, GL_LUMINANCE, GL_UNSIGNED_BYTE, rows);
        // The setting outlives this plane, and a following plane without padding does not set it,
        // so it has to return to 0.
        if (stride != width && unpackRowLength_)
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    lumaSize_ = QSize(frame.width, frame.height);
    doneCurrent();
    return true;
}

void LiveVideoWidget::paintGL()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (path_ == RenderPath::Software || !haveTexturePicture_) {
        QPainter painter(this);
        paintSoftwareImage(painter);
        return;
    }
    const QSize device = deviceSize();
    const QRect target = letterbox(device, picture_);
    if (target.isEmpty())
        return;
    // GL counts rows from the bottom.
    glViewport(target.x(), device.height() - target.y() - target.height(), target.width(),
        target.height());

    // Cuts off the odd last column that the texture still holds: a 1921-wide frame is shown up to
    // 1920/1921 of its width.
    const GLfloat right = GLfloat(picture_.width()) / lumaSize_.width();
    const GLfloat bottom = GLfloat(picture_.height()) / lumaSize_.height();
    const GLfloat positions[] = { -1, -1, 1, -1, -1, 1, 1, 1 };
    // The lower corners take the bottom coordinate because the first uploaded row, at coordinate
    // 0, is the top of the picture.
    const GLfloat texCoords[] = { 0, bottom, right, bottom, 0, 0, right, 0 };
    // Chroma texels cover two luma texels (one row for 4:2:2); odd sizes round the chroma
    // plane up, which this scale corrects for.
    const GLfloat chromaScaleX
        = GLfloat(lumaSize_.width()) / (textureSizes_[1].width() << conversion_.chromaShiftX);
    // For a luma height of 1081 in 4:2:0 the chroma plane has 541 rows standing for 1082, so the
    // scale is 1081/1082; in 4:2:2 it is 1.
    const GLfloat chromaScaleY
        = GLfloat(lumaSize_.height()) / (textureSizes_[1].height() << conversion_.chromaShiftY);

    program_->bind();
    for (int plane = 0; plane < 3; ++plane) {
        glActiveTexture(GL_TEXTURE0 + plane);
        glBindTexture(GL_TEXTURE_2D, textures_[plane]);
    }
    program_->setUniformValue("planeY", 0);
    program_->setUniformValue("planeU", 1);
    program_->setUniformValue("planeV", 2);
    const auto matrix = conversion_.matrix();
    // GL_FALSE makes GL read the nine values column by column, so conversion_.matrix() has to
    // deliver them in that order.
    glUniformMatrix3fv(program_->uniformLocation("yuvToRgb"), 1, GL_FALSE, matrix.data());
    const auto offset = conversion_.offset();
    program_->setUniformValue("yuvOffset", offset[0], offset[1], offset[2]);
    program_->setUniformValue("chromaScale", chromaScaleX, chromaScaleY);
    const int position = program_->attributeLocation("position");
    const int texCoord = program_->attributeLocation("texCoord");
    program_->enableAttributeArray(position);
    program_->enableAttributeArray(texCoord);
    // GL reads these local arrays only when drawing, so they must stay alive until glDrawArrays()
    // has returned.
    program_->setAttributeArray(position, GL_FLOAT, positions, 2);
    program_->setAttributeArray(texCoord, GL_FLOAT, texCoords, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program_->disableAttributeArray(position);
    program_->disableAttributeArray(texCoord);
    program_->release();
    // Counts down so that unit 0 is the active one afterwards; uploadPlanes() binds its textures
    // without choosing a unit.
    for (int plane = 2; plane >= 0; --plane) {
        glActiveTexture(GL_TEXTURE0 + plane);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glViewport(0, 0, device.width(), device.height());
}

// The five overrides from here to paintEngine() branch on the same constant and have to agree, or
// Qt would mix plain widget painting with a GL surface that was never made.
void LiveVideoWidget::paintEvent(QPaintEvent *event)
{
    if (composedByOpenGL_) {
        QOpenGLWidget::paintEvent(event);
        return;
    }
    // No OpenGL on this platform: the widget paints like any other.
    QPainter painter(this);
    paintSoftwareImage(painter);
}

bool LiveVideoWidget::event(QEvent *event)
{
    // Without OpenGL the base class would try to make a context on every show and resize.
    if (!composedByOpenGL_)
        return QWidget::event(event);
    return QOpenGLWidget::event(event);
}

void LiveVideoWidget::resizeEvent(QResizeEvent *event)
{
    if (!composedByOpenGL_) {
        QWidget::resizeEvent(event);
        return;
    }
    QOpenGLWidget::resizeEvent(event);
}

QPaintDevice *LiveVideoWidget::redirected(QPoint *offset) const
{
    // Without OpenGL the GL paint device of the base class does not exist; painting then goes
    // where it goes for any widget (the backing store, or the pixmap of a grab).
    if (!composedByOpenGL_)
        return QWidget::redirected(offset);
    return QOpenGLWidget::redirected(offset);
}

QPaintEngine *LiveVideoWidget::paintEngine() const
{
    if (!composedByOpenGL_)
        return QWidget::paintEngine();
    return QOpenGLWidget::paintEngine();
}

// Serves paintGL() and the plain paintEvent() alike and works in logical pixels. Before the first
// picture the whole widget is black.
void LiveVideoWidget::paintSoftwareImage(QPainter &painter)
{
    const QRect target = pictureRect();
    if (image_.isNull() || target.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Only the bars are filled: the picture covers the rest.
    const QRegion bars = QRegion(rect()).subtracted(QRegion(target));
    for (const QRect &bar : bars)
        painter.fillRect(bar, Qt::black);
    // image_ counts physical pixels and target logical ones: a 1600 x 900 image matches an 800 x
    // 450 target at a ratio of 2 and is drawn unscaled.
    if (image_.size() == target.size() * devicePixelRatioF())
        painter.drawImage(target.topLeft(), image_);
    else
        painter.drawImage(target, image_); // the widget changed size since the last frame
}
