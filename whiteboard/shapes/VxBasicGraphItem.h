#pragma once

#include "whiteboard/items/IVxBaseTextUser.h"
#include "whiteboard/shapes/VxDisciplineItem.h"

#include <QJsonObject>
#include <QPointF>
#include <QSizeF>

class VxTextItem;

// A styled shape drawn by one template: a line colour ("LineColor"), a fill colour
// ("ArtObj_Color") painted only while "ArtObj_Fill" is on, an opacity in percent that sets the
// alpha of both, and a line mode that picks the pen style. It is created by dragging a box
// (proportional while only Shift is held), keeps at least 50 by 50 while it is scaled, and is
// hit inside its outline, on the outline's ink (half the pen width to either side of the centre
// line) and within kHitMargin / 2 beyond the ink, as lines are. It can carry a text label drawn in
// its middle; nothing in the program attaches one yet, so every label step is skipped while there
// is none.
class VxBasicGraphItem : public VxDisciplineItem, public IVxBaseTextUser
{
    Q_OBJECT
    Q_INTERFACES(IVxBaseTextUser)
    // Reading answers the graphics matrix; writing goes to setParameters("Matrix"), which a shape
    // ignores.
    Q_PROPERTY(QMatrix itemMatrix READ graphItemMatrix WRITE setGraphItemMatrix)

public:
    // Added to the pen's width for the band around the outline (a line) that hits: half of it
    // beyond the ink on either side.
    static constexpr float kHitMargin = 20.0f;

    // templateRoot: the template document's root; the template used is the one whose id is type.
    VxBasicGraphItem(const QString &type, const QDomElement &templateRoot);
    VxBasicGraphItem(const VxBasicGraphItem &other);
    ~VxBasicGraphItem() override;

    // The pen style of a line mode: 0 solid, 1 dash-dot-dot, 2 dash, 3 dash-dot, 4 dot, 5 none;
    // anything else solid.
    static Qt::PenStyle penStyleOfMode(int mode);
    // A colour as "alpha,red,green,blue" in decimal, the form the JSON carries.
    static QString argbText(const QColor &colour);
    // A value as the parameters take it: a JSON value (as the per-key pass of fromJSONObj hands
    // them in) becomes the plain variant it holds.
    static QVariant plainValue(const QVariant &value);

    // "font_family", "font_size" (rounded to whole points) and "font_color" of the label's
    // default text; nothing without a label.
    void applyTextFont(const QJsonObject &format);
    // Attaches a label made as a child of this item (it dies with the item).
    void setLabel(VxTextItem *label);
    VxTextItem *label() const { return m_label; }
    double opacityPercent() const { return m_opacityPercent; }
    bool isFilled() const { return m_fill; }
    int lineMode() const { return m_lineMode; }

    virtual void endTextEditing();
    virtual void layoutText(QRectF area);
    // The box less a quarter of its width on each side, and 10 at the top and the bottom when
    // it is higher than 20.
    virtual QRectF textArea();
    bool isEditingTextUnderMouse();
    // Snapping of a handle being dragged to a round angle; shapes other than lines have none.
    virtual void snapEndPoint(const QString &key, bool on);

    QMatrix graphItemMatrix() { return getParameters(QStringLiteral("Matrix")).value<QMatrix>(); }
    void setGraphItemMatrix(const QMatrix &matrix)
    {
        setParameters(QStringLiteral("Matrix"), QVariant(matrix));
    }

    // IVxBaseTextUser
    void notifyPropertyChange(const QString &name) override;
    QRectF boundingBox() override;
    void textRectChanged(QRectF textRect) override;
    QObject *asQObject() override;

    // Item interface
    VxBasicGraphItem *clone() override;
    QSet<int> handleSet() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    void toJSONObj(QJsonObject &json) override;
    void fromJSONObj(QJsonObject &json) override;
    void translateBy(float dx, float dy) override;
    void rotateBy(QPointF centre, float radians) override;
    void scaleBy(QPointF anchor, float sx, float sy) override;
    void touchBegin(QPointF p, const QVariantMap &params) override;
    void touchMove(QPointF p, const QVariantMap &params) override;
    void touchEnd(QPointF p, const QVariantMap &params) override;
    void moveContentToThread(QThread *thread) override;
    bool hitTest(QPointF p) override;

    // VxPrimitiveItem
    void restoreGeometry(float angle, QMatrix matrix, QRectF box) override;
    QPixmap *renderToPixmap() override;
    QSize minimumSize() override;
    bool containsPoint(QPointF p, const QVariantMap &options) override;
    bool intersectsPath(const QPainterPath &path, const QVariantMap &options) override;
    VxItemTransformAction *performTouchStart(QPointF p, const QVariantMap &params) override;

    // Template styling
    Qt::PenStyle penStyleFor(const QString &partId) override;
    QString fillColorKey(const QString &buildId) override;
    QString lineColorKey(const QString &buildId) override;
    // A handle moved by the template keeps the rest of the shape where it is: only the rotation
    // is re-anchored on the new box.
    void moveItemBy(QPointF offset) override;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    using VxCoverLayer::paint;

protected slots:
    // The label's document changed: it is laid out again in the text area.
    void sltTextChanged();

protected:
    // A colour-table entry as a colour; invalid when the entry is missing or no colour.
    static QColor colourOf(const QVariant &value);
    void setLineMode(int mode);
    // Resets the shape to the template's own geometry and then to a 2 by 2 square whose
    // top-left is p.
    void anchorAt(QPointF p);
    // The outline in item coordinates.
    QPainterPath outlinePath() const;
    void relayoutLabel();

    bool m_tooSmall = false;
    QSizeF m_createTargetSize;
    QSizeF m_anchoredSize;
    double m_opacityPercent = 0.0;
    bool m_fill = false;
    VxTextItem *m_label = nullptr;
    bool m_textEditing = false;
    int m_lineMode = 0;
    QPointF m_createStart;
    QPointF m_createCurrent;
    QPointF m_anchorPoint;
};
