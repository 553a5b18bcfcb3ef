#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QPushButton;
class VxSlider;

// Draws and edits the spotlight and the curtain over the area of its parent. It keeps one shape,
// the hole: in spotlight mode everything outside the hole is darkened (an ellipse at first, or a
// rectangle); in curtain mode the hole is the opaque curtain itself, a rectangle with eight
// handles. Dragging inside the hole moves it, dragging its border resizes it; a move or a side that
// would leave the limits is ignored for that step and the next step tries again. The small tool bar
// and opacity slider it builds are hidden at the end of every paint: the host offers those choices
// through its own menu.
class VxSpotLightView : public QWidget
{
    Q_OBJECT

public:
    VxSpotLightView(QWidget *parent, bool curtain);
    ~VxSpotLightView() override;

    // "Ellipse" or "Rectangle": switches the hole when it is of the other kind.
    void setShape(QString shape);
    QCursor cursorAt(QPoint pos);
    void pressAt(QPoint pos);
    void moveAt(QPoint pos);
    void releaseAt(QPoint pos);
    // The parent was resized: the hole keeps its place and its size follows the parent's.
    void refreshGeometry();
    // Whether paints draw the cyan edge line and the drag handles over the cover (on by
    // default). A picture of the drawing shows the cover without them.
    void setControlsPainted(bool painted) { m_controlsPainted = painted; }
    bool controlsPainted() const { return m_controlsPainted; }

    bool isCurtain() const { return m_curtain; }
    bool isEllipse() const { return m_shapeKind == 1; }
    QString shapeName() const { return m_shapeName; }
    QRect hole() const { return m_hole; }
    QRect bounds() const { return m_bounds; }
    int overlayAlpha() const { return m_overlayAlpha; }
    bool isDragging() const { return m_dragging; }
    double minSide() const { return m_minSide; }
    double maxWidth() const { return m_maxWidth; }
    double maxHeight() const { return m_maxHeight; }
    VxSlider *slider() const { return m_slider; }
    QList<QPushButton *> buttons() const;
    // The slider's two style sheets, for the sides of the hole the slider may sit on.
    QString rightToLeftStyle() const { return m_styleRightToLeft; }
    QString leftToRightStyle() const { return m_styleLeftToRight; }

signals:
    void signalToolClose();

public slots:
    void sltClose();
    void sltSet();
    void sltSwitchShape();
    void sltValueChange(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void computeSizes();
    void buildStyleSheets();
    void buildControls();
    void placeHole();
    void buildCornerHandles();
    void buildResizeBand();
    void rebuildHoleRegion();
    void layoutControls();
    int handleAt(QPoint pos) const;
    void moveHoleBy(QPoint delta);
    void resizeRectangle(QPoint pos);
    void hideControls();
    // Puts back the pointer a touch blanked; nothing when none is blanked.
    void restoreBlankedCursor();

    QWidget *m_parent = nullptr;
    bool m_dragging = false;
    int m_overlayAlpha = 255;
    double m_scale = 1.0;
    double m_radiusX = 0.0;
    double m_radiusY = 0.0;
    QPoint m_centre;
    QPoint m_lastPos;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_setButton = nullptr;
    QPushButton *m_switchButton = nullptr;
    VxSlider *m_slider = nullptr;
    bool m_sliderWasVisible = false;
    QRegion m_holeRegion;
    QRegion m_bandRegion;
    QRect m_parentRect;
    QRect m_bounds;
    QRect m_hole;
    QRect m_outerRect;
    QVariantMap m_handleRects;
    QString m_styleRightToLeft;
    QString m_styleLeftToRight;
    double m_minSide = 0.0;
    double m_defaultWidth = 0.0;
    double m_defaultHeight = 0.0;
    double m_maxWidth = 0.0;
    double m_maxHeight = 0.0;
    int m_shapeKind = 1;
    QString m_shapeName;
    int m_cursorState = 1;
    int m_dragHandle = 0;
    int m_dragMode = 0;
    bool m_curtain = false;
    bool m_controlsPainted = true;
};
