#pragma once

#include <QMatrix>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The cover an item can hide under: while it is on, the item's content shows only inside the
// region scratched free so far, and until anything is scratched the item shows a dashed frame and
// a tip text. The eraser scratches covers; the pixel-erase command restores cover paths.
class VxCoverLayer
{
public:
    VxCoverLayer();
    VxCoverLayer(const VxCoverLayer &other);
    VxCoverLayer &operator=(const VxCoverLayer &) = delete;
    virtual ~VxCoverLayer();

    virtual void clearCoverPath();
    virtual void setCoverHint(const QString &hint);
    virtual void setScratchEnabled(bool enabled);
    virtual bool scratchEnabled() const;
    // The cover path as it was before the current scratching began; clears the edited flag.
    virtual QPainterPath takeEditedPath();
    virtual QPainterPath coverPath() const;
    // Adds discs of the given diameter along from-to (content coordinates) to the cover path.
    virtual void scratch(QPointF from, QPointF to, int diameter);
    virtual void setCoverPath(const QPainterPath &path);
    virtual void restoreCoverPath(const QPainterPath &path);
    virtual void setSelectedLock(bool locked);
    virtual bool selectedLock() const;
    virtual bool isCoverOn() const;
    // Draws the frame and tip while nothing is scratched free, then clips the painter to the
    // cover path so that what the caller draws next shows only there. matrix applies to the tip.
    virtual void paint(QPainter *painter, QRectF rect, QMatrix matrix);

    void setHoverOpacity(double opacity);
    double hoverOpacity() const { return m_hoverOpacity; }
    void mapCoverPath(const QMatrix &matrix);
    void translateCoverPath(float dx, float dy);

protected:
    bool m_coverOn = false;
    bool m_selectedLock = false;
    double m_hoverOpacity = 0.0;
    QPainterPath m_coverPath;
    QPainterPath m_editedPath;
    bool m_edited = false;
    bool m_scratchEnabled = false;
    QRectF m_tipRect;
};
