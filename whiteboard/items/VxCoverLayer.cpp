/*
 * Keeps the region scratched out of an item's cover as a painter path and applies it as the clip
 * when painting. While the path is empty, paint() draws a dashed frame and a tip text instead; in
 * both cases it leaves the clip set on the painter for whatever is drawn next. scratch() grows the
 * path disc by disc and first saves the path as it was, which takeEditedPath() hands out to close
 * that run of edits.
 */
#include "whiteboard/items/VxCoverLayer.h"

#include "whiteboard/items/PlaneGeometry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {
const int kTipFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
const int kTipPixelSize = 24;
} // namespace

VxCoverLayer::VxCoverLayer() = default;

// The saved pre-edit path, the selection lock and the remembered tip rectangle are not carried
// over to the copy.
VxCoverLayer::VxCoverLayer(const VxCoverLayer &other)
    : m_coverOn(other.m_coverOn)
    , m_hoverOpacity(other.m_hoverOpacity)
    , m_coverPath(other.m_coverPath)
    , m_scratchEnabled(other.m_scratchEnabled)
{ }

VxCoverLayer::~VxCoverLayer() = default;

void VxCoverLayer::clearCoverPath()
{
    m_coverPath = QPainterPath();
}

// The hint is ignored; paint() reads the tip from an application property.
void VxCoverLayer::setCoverHint(const QString &) { }

void VxCoverLayer::setScratchEnabled(bool enabled)
{
    m_scratchEnabled = enabled;
}

bool VxCoverLayer::scratchEnabled() const
{
    return m_scratchEnabled;
}

QPainterPath VxCoverLayer::takeEditedPath()
{
    // Makes the next effective scratch save a new starting path. The saved path itself stays, so a
    // second call returns the same one.
    m_edited = false;
    return m_editedPath;
}

QPainterPath VxCoverLayer::coverPath() const
{
    return m_coverPath;
}

void VxCoverLayer::scratch(QPointF from, QPointF to, int diameter)
{
    if (!m_scratchEnabled)
        return;
    // Below a radius of 1 the stepping towards from would never end.
    if (diameter < 2)
        return;
    // Only the first scratch of a run saves the path, and it must do so before anything below
    // alters it.
    if (!m_edited) {
        m_edited = true;
        m_editedPath = m_coverPath;
    }
    // With winding fill, overlapping discs do not cancel each other out as they can under the
    // odd-even rule.
    m_coverPath.setFillRule(Qt::WindingFill);
    const int r = diameter / 2;
    // The first scratch on a whole cover stamps one disc at from; to is not used in that call.
    if (m_coverPath.isEmpty()) {
        m_coverPath.addEllipse(from, r, r);
        return;
    }
    const auto addDisc = [this, r](QPointF centre) {
        QPainterPath disc;
        disc.addEllipse(centre, r, r);
        m_coverPath = m_coverPath.united(disc);
    };
    addDisc(to);
    const float fx = float(from.x());
    const float fy = float(from.y());
    float tx = float(to.x());
    float ty = float(to.y());
    float d = pointDistance(from, to);
    // Walks back from to towards from in steps of one radius, so that the discs overlap. With r =
    // 10, from (0,0) and to (25,0), discs land at x = 25, 15 and 5, and a distance of 5 ends the
    // loop.
    while (d > r) {
        tx = fx + (tx - fx) * (d - r) / d;
        ty = fy + (ty - fy) * (d - r) / d;
        addDisc(QPointF(tx, ty));
        d = pointDistance(from, QPointF(tx, ty));
    }
}

void VxCoverLayer::setCoverPath(const QPainterPath &path)
{
    m_coverPath = path;
}

void VxCoverLayer::restoreCoverPath(const QPainterPath &path)
{
    m_coverPath = path;
}

void VxCoverLayer::setSelectedLock(bool locked)
{
    m_selectedLock = locked;
}

bool VxCoverLayer::selectedLock() const
{
    return m_selectedLock;
}

bool VxCoverLayer::isCoverOn() const
{
    return m_coverOn;
}

void VxCoverLayer::paint(QPainter *painter, QRectF rect, QMatrix matrix)
{
    const QString tip = QCoreApplication::instance()
        ? QCoreApplication::instance()->property("COVER_LAYER_TIP_TXT").toString()
        : QString();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    // A scratched region that no longer meets the item is forgotten: the cover is whole again.
    if (!m_coverPath.isEmpty() && !m_coverPath.intersects(rect)) {
        m_coverPath = QPainterPath();
        m_edited = false;
    }

    if (m_coverPath.isEmpty()) {
        painter->save();
        QPen framePen(QColor(QStringLiteral("#ececec")), 2.0, Qt::CustomDashLine);
        // Dash lengths count in pen widths: at width 2 the dashes are 10 long with gaps of 6.
        framePen.setDashPattern({ 5, 3 });
        painter->setPen(framePen);
        painter->drawRect(rect);
        painter->restore();

        const double factor = double(0.8f);
        QRectF tipArea(0, 0, rect.width() * factor, rect.height() * factor);
        tipArea.moveCenter(rect.center());

        QFont font = painter->font();
        font.setPixelSize(kTipPixelSize);
        // Measured at the full 24 pixels on each repaint, not at the reduced size.
        const QRect measured = QFontMetrics(font).boundingRect(tipArea.toRect(), kTipFlags, tip);
        int pixelSize = kTipPixelSize;
        if (!tipArea.contains(QRectF(measured))) {
            // Shrink in proportion to the first rectangle that did not fit, so the size does not
            // creep down a little on every repaint.
            if (m_tipRect.isNull())
                m_tipRect = QRectF(measured);
            const QSize fitted
                = m_tipRect.size().toSize().scaled(tipArea.size().toSize(), Qt::KeepAspectRatio);
            // For a tip area of 320x160 and a first measured text of 300x200, fitted is 240x160
            // and the size 240 / 300 * 24 = 19.2, cut to 19. The test avoids a division by zero.
            if (m_tipRect.width() > 0)
                pixelSize = int(fitted.width() / m_tipRect.width() * kTipPixelSize);
        } else {
            // The text fits at full size again, so a later overflow starts from a fresh
            // measurement.
            m_tipRect = QRectF();
        }
        if (!tip.isEmpty() && pixelSize > 0) {
            font.setPixelSize(pixelSize);
            painter->save();
            painter->setMatrix(matrix, true);
            painter->setPen(QColor(QStringLiteral("#b1afaf")));
            painter->setFont(font);
            painter->setOpacity(m_selectedLock ? 1.0 : m_hoverOpacity);
            painter->drawText(tipArea, kTipFlags, tip);
            painter->restore();
        }
    }

    // Not undone here, so the caller has to save and restore the painter. With an empty cover
    // path, the clip lets nothing through.
    painter->setClipping(true);
    painter->setClipPath(m_coverPath, Qt::ReplaceClip);
}

// Ignored under the selection lock, when paint() shows the tip fully opaque; after unlocking, the
// last opacity set before the lock applies again.
void VxCoverLayer::setHoverOpacity(double opacity)
{
    if (!m_selectedLock)
        m_hoverOpacity = opacity;
}

// paint() clips with the path as stored and does not apply its matrix argument to it, so a
// transform has to be worked into the path itself.
void VxCoverLayer::mapCoverPath(const QMatrix &matrix)
{
    m_coverPath = matrix.map(m_coverPath);
}

void VxCoverLayer::translateCoverPath(float dx, float dy)
{
    m_coverPath.translate(dx, dy);
}
