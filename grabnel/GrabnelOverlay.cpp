// The drawing overlay: mouse-driven shapes, text and a laser dot drawn onto the overlay stage's
// surface, copies between the surface and caller pictures, and the undo list of full snapshots.
// Snapshots are values (implicitly shared QImages): dropping an entry never takes a picture away
// from the current snapshot or from another entry that shows it.

#include "GrabnelGlobals.h"
#include "platform/Log.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <optional>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The drawing palette (0x00BBGGRR); white and black are never pure, so 0xFFFFFF stays the key.
constexpr uint32_t kPalette[16]
    = { 0xFEFEFE, 0xC0C0C0, 0x414141, 0x010101, 0x161EFE, 0x4380FE, 0x56FEFE, 0x7EFDFC, 0x51FE02,
          0x81FE01, 0xFDFE80, 0xFCFE00, 0xFD3E0D, 0xFC7D7E, 0xFE46FE, 0x802BFE };
// Same byte order as the drawing palette: 0xFF0000 is blue and 0x0000FF is red.
constexpr uint32_t kLaserPalette[8]
    = { 0x010101, 0xFF0000, 0x0000FF, 0x00FF00, 0xF0F0F0, 0xFF00FF, 0xFFFF00, 0x00FFFF };
// Drawing with a pen of this colour is how shapes are erased; ImagetoDC also sets it as the
// overlay stage's key colour.
constexpr uint32_t kKeyColour = 0xFFFFFF;
// The surface's resolution, for fonts sized in points.
constexpr int kLogicalDpi = 96;
constexpr int kTransparentMode = 1;

// The tool numbers a client passes to GDIOverlay_MouseMove. Other numbers draw nothing.
enum Tool { Rectangle = 1, Ellipse = 2, Line = 3, FreeHand = 6, Eraser = 9, Arrow = 14 };

// The lowest byte is red: 0x161EFE gives red 254, green 30, blue 22.
QColor fromColorRef(uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Round caps and joins let the short segments of a freehand stroke meet without notches.
QPen solidPen(uint32_t colour, int width)
{
    return QPen(fromColorRef(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A painter on the surface from the last get, carrying the pen and text colour the surface held
// when the previous drawing call ended.
class SurfacePainter
{
public:
    SurfacePainter()
    {
        // Without a surface the painter stays inactive, so users test active() before drawing.
        if (!g_overlayDC || g_overlayDC->isNull())
            return;
        painter_.begin(g_overlayDC);
        // Hard edges matter because shapes are removed by drawing them again in the key colour:
        // smoothed edges would leave blended pixels behind.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painter_.setPen(g_surfacePen);
        painter_.setBrush(Qt::NoBrush);
    }
    bool active() const { return painter_.isActive(); }
    QPainter &operator*() { return painter_; }
    QPainter *operator->() { return &painter_; }
    // A pen that was not made (nullopt) leaves the one the surface holds.
    void select(const std::optional<QPen> &pen)
    {
        // This is what a colour index outside the palette leads to: the shape is drawn with the
        // pen selected before.
        if (!pen)
            return;
        // Stored outside the painter as well, because each drawing call makes a new painter.
        g_surfacePen = *pen;
        painter_.setPen(*pen);
    }
    void line(int x0, int y0, int x1, int y1) { painter_.drawLine(x0, y0, x1, y1); }
    // Accepts the corners in either order: (50, 40) and (10, 20) give a rectangle at (10, 20), 40
    // wide and 20 high, and Qt's outline then reaches x = 50 and y = 40.
    void box(int x0, int y0, int x1, int y1, bool ellipse)
    {
        // The outline runs through both corners.
        const QRect rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
        if (ellipse)
            painter_.drawEllipse(rect);
        else
            painter_.drawRect(rect);
    }
    // Copies the area of picture at rect onto the same place of the surface, unscaled.
    void copyFrom(const QImage &picture, const QRect &rect)
    {
        if (picture.isNull())
            return;
        // Save and restore keep the copy mode from affecting shapes drawn afterwards.
        painter_.save();
        // Source mode replaces the pixels, alpha included, where the default mode would blend the
        // picture over what is there.
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        painter_.drawImage(rect.topLeft(), picture, rect);
        painter_.restore();
    }

private:
    QPainter painter_;
};

QRect canvasRect()
{
    return QRect(0, 0, g_canvasWidth, g_canvasHeight);
}

// A copy of the canvas-sized corner of the surface from the last get. An empty canvas or surface
// gives an empty snapshot, which copies nothing.
QImage snapshotOfSurface(bool &outOfMemory)
{
    // An empty canvas and a failed copy both give a null image; this flag lets callers tell them
    // apart.
    outOfMemory = false;
    if (!g_overlayDC || g_canvasWidth <= 0 || g_canvasHeight <= 0)
        return QImage();
    // The copy has pixels of its own, so later drawing on the surface does not reach it. Where the
    // canvas extends past the surface, Qt fills the copy with zero pixels.
    QImage snapshot = g_overlayDC->copy(canvasRect());
    outOfMemory = snapshot.isNull();
    return snapshot;
}

int32_t releaseSurface()
{
    return g_pGDIOverlay ? g_pGDIOverlay->releaseSurface(&g_overlayDC) : GRABNEL_E_FAIL;
}

// Dereferences g_pGDIOverlay without a check; each caller returns early when it is null.
bool getSurface()
{
    return g_pGDIOverlay->getSurface(&g_overlayDC) == GRABNEL_S_OK;
}

// Makes the head entry: the drawing before the first action. False when there was no memory
// for it.
bool startList()
{
    bool outOfMemory = false;
    QImage head = snapshotOfSurface(outOfMemory);
    if (outOfMemory) {
        qCWarning(kxGrabnel, "The drawing's undo list cannot start: out of memory");
        return false;
    }
    // Adding a list node can throw, and an exception must not leave through the C exports.
    try {
        g_undoList.clear();
        g_undoList.push_back(std::move(head));
    } catch (const std::bad_alloc &) {
        qCWarning(kxGrabnel, "The drawing's undo list cannot start: out of memory");
        return false;
    }
    // The base counts the entries dropped from the front, so a new list starts again at 0.
    g_undoBase = 0;
    return true;
}

// Keeps the drawing as it is now: a new current snapshot and a new entry at the end of the list.
// Without memory for the entry the action stays on the surface but is not undoable: null.
void *backStore()
{
    // The snapshot is taken before the surface is released, and each way out of this function
    // releases the surface, with or without a new entry.
    bool outOfMemory = false;
    QImage snapshot = snapshotOfSurface(outOfMemory);
    if (outOfMemory) {
        releaseSurface();
        qCWarning(kxGrabnel, "No undo entry for this drawing: out of memory");
        return nullptr;
    }
    try {
        // An entry needs the state before it as the head of the list.
        if (g_undoList.empty() && !startList()) {
            releaseSurface();
            return nullptr;
        }
        // The entry goes in before the current snapshot, count and flags change, so a failure here
        // leaves those as they were.
        g_undoList.push_back(snapshot);
    } catch (const std::bad_alloc &) {
        releaseSurface();
        qCWarning(kxGrabnel, "No undo entry for this drawing: out of memory");
        return nullptr;
    }
    g_currentSnapshot = std::move(snapshot);
    releaseSurface();
    // The head is not counted: after the first action the list holds two entries and the count is
    // 1.
    ++annotationCount;
    // From now on there is a snapshot that dragged shapes can restore the background from.
    g_storeFlag = true;
    g_releasedFlag = false;
    g_undoneFlag = false;
    // The list keeps ownership of the entry. List nodes do not move, so the pointer stays valid
    // until this entry is dropped; the caller must not delete it.
    return &g_undoList.back();
}

// Clamps the index to the list: with four entries, -1 gives the head and 9 gives the last one.
// Null means an empty list.
QImage *entryAt(int index)
{
    if (g_undoList.empty())
        return nullptr;
    const int last = static_cast<int>(g_undoList.size()) - 1;
    return &*std::next(g_undoList.begin(), std::clamp(index, 0, last));
}

// Drops the newest entry; the one before it becomes the current snapshot.
void stackRelease()
{
    if (annotationCount <= 0 || g_undoList.empty())
        return;
    // With a head and three actions the count is 3, so three entries are kept: index 2 becomes
    // current and index 3 is erased. With one action just the head remains. The minimum keeps the
    // iterator inside the list should count and size differ.
    const size_t keep = std::min<size_t>(static_cast<size_t>(annotationCount), g_undoList.size());
    --annotationCount;
    auto last = std::next(g_undoList.begin(), static_cast<long>(keep - 1));
    g_currentSnapshot = *last;
    g_undoList.erase(std::next(last), g_undoList.end());
    g_releasedFlag = true;
}

// Puts back, from the current snapshot, the area a dragged shape from (x0, y0) to (x1, y1)
// drawn with pen width w covered; only once a snapshot has been stored.
void restoreUnder(SurfacePainter &painter, int x0, int y0, int x1, int y1, int w)
{
    // Without a stored snapshot, the key-coloured pen used before this call is all that removes
    // the old shape.
    if (!g_storeFlag)
        return;
    // The margin covers the pen, which reaches beyond the shape's corners. With w = 4, a shape
    // from (10, 20) to (50, 40) restores a 48 by 28 area at (8, 18).
    painter.copyFrom(g_currentSnapshot,
        QRect(std::min(x0, x1) - w / 2, std::min(y0, y1) - w / 2, std::abs(x1 - x0) + 2 * w,
            std::abs(y1 - y0) + 2 * w));
}

void square(SurfacePainter &painter, int x, int y, int half)
{
    painter.box(x - half, y - half, x + half, y + half, false);
}

// One step of an arrow drag: erases the arrow of the previous move, puts the background back,
// draws the new arrow and records its geometry, which the next move needs for the same work.
void drawArrow(SurfacePainter &painter, const std::optional<QPen> &colourPen, int w, int x, int y)
{
    const int sx = g_drawStart[0];
    const int sy = g_drawStart[1];
    // An arrow without length has no direction; the division by length below would be by zero.
    if (x == sx && y == sy)
        return;
    // Mouse-down sets the barbs to 0, so any other value means this stroke has already drawn an
    // arrow.
    const bool hadArrow = std::any_of(
        std::begin(g_arrowHead), std::end(g_arrowHead), [](int value) { return value != 0; });
    // White is the key colour. The pen is twice as wide as the drawing one, so it covers the old
    // lines completely.
    painter.select(QPen(Qt::white, 2 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (hadArrow) {
        // The shaft was drawn to the middle between the barbs, so it is erased along the same
        // line.
        painter.line(
            sx, sy, (g_arrowHead[0] + g_arrowHead[2]) / 2, (g_arrowHead[1] + g_arrowHead[3]) / 2);
        painter.line(g_drawLast[0], g_drawLast[1], g_arrowHead[0], g_arrowHead[1]);
        painter.line(g_arrowHead[0], g_arrowHead[1], g_arrowHead[2], g_arrowHead[3]);
        painter.line(g_arrowHead[2], g_arrowHead[3], g_drawLast[0], g_drawLast[1]);
    }
    if (g_storeFlag) {
        if (!hadArrow) {
            // The first move of a stroke has no recorded box yet, so the whole canvas is put back.
            painter.copyFrom(g_currentSnapshot, canvasRect());
        } else {
            const int left = std::min(g_arrowBox[0], g_arrowBox[2]);
            const int top = std::min(g_arrowBox[1], g_arrowBox[3]);
            // The recorded box follows the end points and not the pen, hence the margins. With w =
            // 5, a box from x = 100 to 200 is restored from 90 to 239.
            painter.copyFrom(g_currentSnapshot,
                QRect(left - 2 * w, top - 2 * w, std::abs(g_arrowBox[2] - g_arrowBox[0]) + 50,
                    std::abs(g_arrowBox[3] - g_arrowBox[1]) + 50));
        }
    }
    const float dx = float(x - sx);
    const float dy = float(y - sy);
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length;
    const float uy = dy / length;
    // Conversions to int round toward zero.
    const int b1x = int(float(x) - float(w) * ux - float(w) * uy);
    const int b1y = int(float(y) - float(w) * uy + float(w) * ux);
    const int b2x = int(float(x) - float(w) * ux + float(w) * uy);
    const int b2y = int(float(y) - float(w) * uy - float(w) * ux);
    painter.select(colourPen);
    painter.line(sx, sy, (b1x + b2x) / 2, (b1y + b2y) / 2);
    painter.line(x, y, b1x, b1y);
    painter.line(b1x, b1y, b2x, b2y);
    painter.line(b2x, b2y, x, y);
    g_drawLast[0] = x;
    g_drawLast[1] = y;
    const int head[4] = { b1x, b1y, b2x, b2y };
    std::copy(std::begin(head), std::end(head), std::begin(g_arrowHead));
    // The start point belongs to the box too, so restoring it covers the shaft as well as the
    // head.
    g_arrowBox[0] = std::min({ b1x, b2x, sx, x });
    g_arrowBox[1] = std::min({ b1y, b2y, sy, y });
    g_arrowBox[2] = std::max({ b1x, b2x, sx, x });
    g_arrowBox[3] = std::max({ b1y, b2y, sy, y });
}

} // namespace

extern "C" {

// Records the size used for snapshots and copies; neither the surface nor existing undo entries
// are resized. While either side is zero or negative, snapshots are empty.
int GDIDCSize(int width, int height)
{
    Lock lock(stateMutex());
    g_canvasWidth = width;
    g_canvasHeight = height;
    return width;
}

// Wipes the surface without an undo entry and leaves the undo list alone.
// GDIOverlay_ClearAllToStack is the undoable counterpart.
void ClearDC(void)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return;
    if (g_pGDIOverlay->eraseSurface() != GRABNEL_S_OK)
        debugText("GDIOverlay->EraseDC fail!!!");
    // After an undo or redo the current snapshot is kept, so Recover_Annotation can still put it
    // back on the wiped surface.
    if (!g_undoneFlag)
        g_currentSnapshot = QImage();
}

// The surface is erased before backStore copies it, so the new entry is the empty drawing and the
// wipe can be undone like a stroke.
void *GDIOverlay_ClearAllToStack(void)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return nullptr;
    g_pGDIOverlay->drawingSwitch(1);
    if (getSurface()) {
        g_currentX = 0;
        g_currentY = 0;
    }
    if (g_pGDIOverlay->eraseSurface() != GRABNEL_S_OK)
        debugText("GDIOverlay->EraseDC fail!!!");
    return backStore();
}

// Shortens the history from its old end: the second entry becomes the head, and the action it
// shows can no longer be undone. A head with five actions becomes a head with four, and 4 is
// returned.
int GDIOverlay_RestrictStack(void)
{
    Lock lock(stateMutex());
    if (g_undoList.empty())
        return annotationCount;
    g_undoList.pop_front();
    ++g_undoBase;
    --annotationCount;
    return annotationCount;
}

void GDIOverlay_StackRelease(void)
{
    Lock lock(stateMutex());
    stackRelease();
}

void GDIOverlay_StackRelease_ForChangeResolution(void)
{
    Lock lock(stateMutex());
    if (g_undoList.empty())
        return;
    stackRelease();
    // With no action left, the head is dropped too. The next stroke then starts a new list from
    // the surface as it is at that time, not from a picture of the former size.
    if (annotationCount == 0) {
        debugText("0 == annotationCount");
        g_undoList.clear();
        g_currentSnapshot = QImage();
    }
}

// Begins a stroke: gets the surface that the following mouse moves draw on and resets the state
// they use to erase their previous shape.
int GDIOverlay_MouseDown(int x, int y)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return 0;
    g_pGDIOverlay->drawingSwitch(1);
    if (getSurface()) {
        g_currentX = x;
        g_currentY = y;
    }
    // Done before anything is drawn, so the head shows the drawing without this stroke.
    if (g_undoList.empty())
        startList();
    // Start and last point coincide, so the erasing step of the first move covers just a shape
    // without extent.
    g_drawStart[0] = g_drawLast[0] = x;
    g_drawStart[1] = g_drawLast[1] = y;
    std::fill(std::begin(g_arrowHead), std::end(g_arrowHead), 0);
    // Text and shapes leave what is under them visible; the answer is the mode before.
    const int previous = g_surfaceBkMode;
    g_surfaceBkMode = kTransparentMode;
    return previous;
}

// Draws one step of a stroke on the surface from the last get. No undo entry is made here;
// GDIOverlay_MouseUp stores the finished stroke. The answer is 0 in each case.
int GDIOverlay_MouseMove(int tool, int colorIndex, int penWidth, int x, int y)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return 0;
    SurfacePainter painter;
    if (!painter.active())
        return 0;
    // A pen width of 0 from the client still draws a line one pixel wide.
    const int w = penWidth + 1;
    const bool inPalette = colorIndex >= 0 && colorIndex < 16;
    const QPen erasePen = solidPen(kKeyColour, w);
    const std::optional<QPen> colourPen
        = inPalette ? std::optional<QPen>(solidPen(kPalette[colorIndex], w)) : std::nullopt;
    const std::optional<QPen> thinPen
        = inPalette ? std::optional<QPen>(solidPen(kPalette[colorIndex], 2)) : std::nullopt;
    switch (tool) {
    case Rectangle:
    case Ellipse:
    case Line: {
        // Erasing and drawing share this function, so the key-coloured pen runs along exactly the
        // path of the old outline.
        const auto shape = [&](int x1, int y1) {
            if (tool == Line)
                painter.line(g_drawStart[0], g_drawStart[1], x1, y1);
            else
                painter.box(g_drawStart[0], g_drawStart[1], x1, y1, tool == Ellipse);
        };
        // The order matters: the key colour removes the old outline, the snapshot repairs what
        // that outline crossed, and the new shape comes last so that the repair cannot cover it.
        painter.select(erasePen);
        shape(g_drawLast[0], g_drawLast[1]);
        restoreUnder(painter, g_drawStart[0], g_drawStart[1], g_drawLast[0], g_drawLast[1], w);
        painter.select(colourPen);
        shape(x, y);
        g_drawLast[0] = x;
        g_drawLast[1] = y;
        break;
    }
    // Each segment stays on the surface, so nothing is erased and the end of one becomes the start
    // of the next.
    case FreeHand:
        painter.select(colourPen);
        painter.line(g_currentX, g_currentY, x, y);
        g_currentX = x;
        g_currentY = y;
        break;
    case Eraser:
        // GDIOverlay_MouseUp is not told the tool; these two values tell it that a cursor square
        // has to be removed, and its size.
        g_lastTool = Eraser;
        g_eraserWidth = w;
        painter.select(erasePen);
        // Traces the square at the last position in the key colour with a pen w wide, removing the
        // thin cursor outline and the drawing beneath it. With w = 5 the square reaches 15 pixels
        // each way from the centre.
        square(painter, g_drawLast[0], g_drawLast[1], 3 * w);
        painter.select(thinPen);
        square(painter, x, y, 3 * w);
        g_drawLast[0] = x;
        g_drawLast[1] = y;
        break;
    case Arrow:
        drawArrow(painter, colourPen, w, x, y);
        break;
    default:
        break;
    }
    // Painting has to end before the surface is handed back.
    painter->end();
    releaseSurface();
    return 0;
}

// Ends a stroke by storing the surface as an undo entry. The coordinates matter just for the
// eraser; other shapes stay as the last move drew them.
void *GDIOverlay_MouseUp(int x, int y)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return nullptr;
    if (g_lastTool == Eraser) {
        // Wipe the eraser's cursor square.
        g_lastTool = 0;
        // The last mouse move released the surface, so it is fetched again for this wipe.
        getSurface();
        SurfacePainter painter;
        if (painter.active()) {
            // Width 2 matches the thin pen that drew the cursor square.
            painter.select(solidPen(kKeyColour, 2));
            square(painter, x, y, 3 * g_eraserWidth);
            painter->end();
        }
        releaseSurface();
    }
    // Stored after the wipe, so the eraser's cursor does not become part of the undo entry.
    return backStore();
}

int GDIOverlay_Text(
    int pointSize, const char *faceName, int x, int y, const char *text, int colorIndex)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return 0;
    g_pGDIOverlay->drawingSwitch(1);
    if (getSurface()) {
        g_currentX = g_drawLast[0];
        g_currentY = g_drawLast[1];
    }
    // The head has to show the drawing before the text is added.
    if (g_undoList.empty())
        startList();
    QFont font(QString::fromUtf8(faceName ? faceName : "").left(31));
    // A point is 1/72 inch, so 12 points at 96 dpi give 16 pixels.
    const int pixels = qRound(pointSize * double(kLogicalDpi) / 72.0);
    // Qt does not accept a pixel size of zero or less; the font then keeps its default size.
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline));
    {
        SurfacePainter painter;
        if (painter.active()) {
            // An index outside the palette keeps the colour of the previous text.
            if (colorIndex >= 0 && colorIndex < 16)
                g_surfaceTextColor = fromColorRef(kPalette[colorIndex]);
            painter->setFont(font);
            // Set on the painter directly and not through select(), so the pen kept for shapes is
            // unchanged.
            painter->setPen(g_surfaceTextColor);
            // The empty rectangle serves as the anchor of the top left corner; TextDontClip lets
            // the text run past it.
            painter->drawText(QRect(x, y, 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                QString::fromUtf8(text ? text : ""));
        }
    }
    releaseSurface();
    backStore();
    return 0;
}

// Draws a filled dot with a radius of twice the pen width, so 5 gives 10 pixels plus the outline.
// It makes no undo entry, and the pen kept for shapes is not changed.
int GDILaser(int, int colorIndex, int penWidth, int x, int y)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return 0;
    // Unlike the drawing tools, a colour index outside the palette draws nothing here.
    if (colorIndex < 0 || colorIndex >= 8)
        return 0;
    {
        SurfacePainter painter;
        if (painter.active()) {
            const QColor colour = fromColorRef(kLaserPalette[colorIndex]);
            painter->setPen(QPen(colour, penWidth));
            painter->setBrush(colour);
            painter->drawEllipse(QPoint(x, y), 2 * penWidth, 2 * penWidth);
        }
    }
    releaseSurface();
    return 0;
}

int BlendBitmap(int, int, int, int)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return 1;
    // A local pointer, so this call leaves the surface pointer shared by the drawing functions
    // alone.
    QImage *surface = nullptr;
    if (g_pGDIOverlay->getSurface(&surface) != GRABNEL_S_OK || !surface)
        return 1;
    {
        QPainter painter(surface);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(fromColorRef(0xFF00FF), 3, Qt::DashLine));
        painter.drawEllipse(QRect(QPoint(100, 100), QPoint(500, 500)));
    }
    g_pGDIOverlay->releaseSurface(&surface);
    return 1;
}

// Copies the canvas area of the surface from the last get into the caller's QImage, unscaled and
// with its alpha. The picture keeps its size, so what does not fit is cut off. Answers 1 after the
// copy and 0 when something needed is missing.
int DCtoImage(void *target)
{
    Lock lock(stateMutex());
    auto *picture = static_cast<QImage *>(target);
    if (!g_pGDIOverlay || !picture || picture->isNull() || !g_overlayDC)
        return 0;
    QPainter painter(picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), *g_overlayDC, canvasRect());
    return 1;
}

// The reverse of DCtoImage: puts the caller's QImage on the surface unscaled. The result is stored
// as an undo entry, whose pointer is returned.
void *ImagetoDC(void *source)
{
    Lock lock(stateMutex());
    const auto *picture = static_cast<const QImage *>(source);
    if (!g_pGDIOverlay || !picture)
        return nullptr;
    g_pGDIOverlay->setKeyColor(kKeyColour);
    g_pGDIOverlay->drawingSwitch(1);
    getSurface();
    {
        SurfacePainter painter;
        if (painter.active()) {
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(QPoint(0, 0), *picture, canvasRect());
        }
    }
    releaseSurface();
    return backStore();
}

void *BackStore(void *)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return nullptr;
    return backStore();
}

int32_t Recover_Annotation(void)
{
    return Recover_Annotation_Resize(0);
}

// Draws the current snapshot on the surface again without adding an undo entry. Codes 0 to 3 copy
// it unscaled and 4 to 9 stretch it; for any other code the surface is fetched and released
// undrawn.
int32_t Recover_Annotation_Resize(int sizeChange)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return GRABNEL_E_FAIL;
    getSurface();
    // The snapshot's area and the surface area it is stretched into, per size change.
    struct Stretch
    {
        QSize from;
        QSize to;
    };
    static const Stretch kStretches[]
        = { { { 1600, 1200 }, { 1024, 768 } }, { { 1280, 960 }, { 1024, 768 } },
              { { 1280, 800 }, { 1024, 768 } }, { { 1024, 768 }, { 1600, 1200 } },
              { { 1024, 768 }, { 1280, 960 } }, { { 1024, 768 }, { 1280, 800 } } };
    {
        SurfacePainter painter;
        if (painter.active() && !g_currentSnapshot.isNull() && sizeChange >= 0) {
            if (sizeChange <= 3) {
                painter.copyFrom(g_currentSnapshot, canvasRect());
            } else if (sizeChange <= 9) {
                // Code 4 is the first row, 1600x1200 into 1024x768, and code 9 the last, 1024x768
                // into 1280x800.
                const Stretch &stretch = kStretches[sizeChange - 4];
                painter->setCompositionMode(QPainter::CompositionMode_Source);
                painter->drawImage(QRect(QPoint(0, 0), stretch.to), g_currentSnapshot,
                    QRect(QPoint(0, 0), stretch.from));
            }
        }
    }
    return releaseSurface();
}

// Until the next entry is stored, dragged shapes and arrows are erased with the key colour alone,
// without putting the snapshot back beneath them.
void DisableStoreFlag(void)
{
    Lock lock(stateMutex());
    g_storeFlag = false;
}

int32_t SetBorderColor(int)
{
    // The overlay has no border to colour.
    return GRABNEL_E_FAIL;
}

// Shows an entry of the undo list without changing the list or the count, so repeating a call with
// the same step shows the same entry. Dropping entries is left to GDIOverlay_StackRelease.
int32_t GDIOverlay_UndoRedo(int step)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return GRABNEL_S_OK;
    if (!g_undoneFlag)
        g_currentSnapshot = QImage();
    // The step counts from the newest action: with a head and three actions, 0 shows index 3 and
    // -1 index 2, while steps beyond either end stop at the first or last entry.
    QImage *entry = entryAt(annotationCount + step);
    if (!entry)
        return GRABNEL_S_OK;
    g_currentSnapshot = *entry;
    {
        SurfacePainter painter;
        if (painter.active())
            painter.copyFrom(g_currentSnapshot, canvasRect());
    }
    const int32_t released = releaseSurface();
    // Makes ClearDC and the next undo keep the current snapshot; storing a new entry resets it.
    g_undoneFlag = true;
    return released;
}

} // extern "C"
