/*
 * Turns one template element into parts, defines, builds, texts and handles, then keeps their
 * values and the resulting box current. Reading fills owning vectors plus raw pointer lists;
 * handles and texts are further pointers into the defines. The constructor only reads, so no box
 * is stored until rebuild() or a drag has run. Layout goes in a fixed order: evaluate, run the
 * builds, refresh the handles, measure. A drag follows the same path once the handle's condition
 * has been checked. Stored control values are matched to handles by position, and the builds and
 * box follow them only at the next rebuild().
 */
#include "whiteboard/shapes/VxSVGCenter.h"

#include "whiteboard/shapes/IVxTemplateItem.h"
#include "whiteboard/shapes/VxSVGBuild.h"
#include "whiteboard/shapes/VxSVGDefineBool.h"
#include "whiteboard/shapes/VxSVGDefineCircle.h"
#include "whiteboard/shapes/VxSVGDefineCustomizePoint.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGDefineLine.h"
#include "whiteboard/shapes/VxSVGDefineMatrix.h"
#include "whiteboard/shapes/VxSVGDefinePoint.h"
#include "whiteboard/shapes/VxSVGDefineText.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGPartEllipse.h"
#include "whiteboard/shapes/VxSVGPartGroup.h"
#include "whiteboard/shapes/VxSVGPartPath.h"
#include "whiteboard/shapes/VxSVGPartPolygon.h"
#include "whiteboard/shapes/VxSVGPartRect.h"
#include "whiteboard/shapes/VxSVGPartSingleline.h"

#include <QPainter>
#include <cmath>

// Only direct children of the root are compared, and reading stops at the first match. Without a
// match every list stays empty, so rebuild() stops after its pass and templateRect() gives an
// empty box.
VxSVGCenter::VxSVGCenter(IVxTemplateItem *item, const QDomElement &root)
    : m_item(item)
{
    const QString type = item ? item->itemParameter(QStringLiteral("Type")).toString() : QString();
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(QStringLiteral("id")) == type) {
            m_templateElement = child;
            readGroup(child, nullptr);
            break;
        }
    }
}

VxSVGCenter::~VxSVGCenter()
{
    // The raw lists are emptied before the vectors that own their targets, so no list is left
    // holding a dangling pointer. Builds go before the defines and parts.
    m_templateElement.clear();
    m_texts.clear();
    m_editors.clear();
    m_buildList.clear();
    m_builds.clear();
    m_defineList.clear();
    m_partList.clear();
    m_defines.clear();
    m_parts.clear();
}

// The define constructors receive the center and may look up other elements at once, as the
// distance and bool defines do. They can reach only what is already listed, which makes document
// order matter.
std::unique_ptr<VxSVGDefineElement> VxSVGCenter::createDefine(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
{
    const QString type = element.attribute(QStringLiteral("type"));
    if (type == QLatin1String("line"))
        return std::make_unique<VxSVGDefineLine>(center, item, element);
    if (type == QLatin1String("point"))
        return std::make_unique<VxSVGDefinePoint>(center, item, element);
    if (type == QLatin1String("dis"))
        return std::make_unique<VxSVGDefineDis>(center, item, element);
    if (type == QLatin1String("bool"))
        return std::make_unique<VxSVGDefineBool>(center, item, element);
    if (type == QLatin1String("circle"))
        return std::make_unique<VxSVGDefineCircle>(center, item, element);
    if (type == QLatin1String("matrix"))
        return std::make_unique<VxSVGDefineMatrix>(center, item, element);
    if (type == QLatin1String("text"))
        return std::make_unique<VxSVGDefineText>(center, item, element);
    if (type == QLatin1String("customizePoint"))
        return std::make_unique<VxSVGDefineCustomizePoint>(center, item, element);
    return nullptr;
}

// The tags "g" and "logic" never arrive here because readGroup() handles them itself; any other
// tag not listed gives null and is skipped there.
std::unique_ptr<VxSVGPartElement> VxSVGCenter::createPart(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("path"))
        return std::make_unique<VxSVGPartPath>(this, m_item, element);
    if (tag == QLatin1String("circle"))
        return std::make_unique<VxSVGPartCircle>(this, m_item, element);
    if (tag == QLatin1String("ellipse"))
        return std::make_unique<VxSVGPartEllipse>(this, m_item, element);
    if (tag == QLatin1String("line"))
        return std::make_unique<VxSVGPartSingleline>(this, m_item, element);
    if (tag == QLatin1String("polyline"))
        return std::make_unique<VxSVGPartPolyline>(this, m_item, element);
    if (tag == QLatin1String("polygon"))
        return std::make_unique<VxSVGPartPolygon>(this, m_item, element);
    if (tag == QLatin1String("rect"))
        return std::make_unique<VxSVGPartRect>(this, m_item, element);
    return nullptr;
}

// Walks one level of the template and recurses into "g". Parts go to the parent group, or to the
// center's own lists when parent is null, while logic found at any depth goes to the center's flat
// lists.
void VxSVGCenter::readGroup(const QDomElement &group, VxSVGPartGroup *parent)
{
    for (QDomElement child = group.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        std::unique_ptr<VxSVGPartElement> part;
        if (child.tagName() == QLatin1String("g")) {
            auto nested = std::make_unique<VxSVGPartGroup>(this, m_item, child);
            // The group's children are read before the group itself is stored, so a logic block
            // inside the group cannot find that group yet.
            readGroup(child, nested.get());
            part = std::move(nested);
        } else if (child.tagName() == QLatin1String("logic")) {
            for (QDomElement item = child.firstChildElement(); !item.isNull();
                 item = item.nextSiblingElement())
                readLogicChild(item);
            continue;
        } else {
            part = createPart(child);
        }
        if (!part)
            continue;
        if (parent) {
            parent->addChild(std::move(part));
        } else {
            // The raw pointer has to be taken first, because the move on the next line leaves part
            // null.
            m_partList.push_back(part.get());
            m_parts.push_back(std::move(part));
        }
    }
}

// Defines and builds are stored in the order they are read, which later becomes the order of
// evaluation, running and painting. An unknown define type or another tag adds nothing.
void VxSVGCenter::readLogicChild(const QDomElement &child)
{
    const QString tag = child.tagName();
    if (tag == QLatin1String("define")) {
        std::unique_ptr<VxSVGDefineElement> define = createDefine(this, m_item, child);
        if (!define)
            return;
        // m_texts is a subset of the defines: a text is evaluated through m_defineList and
        // measured and painted through m_texts.
        if (auto *text = qobject_cast<VxSVGDefineText *>(define.get()))
            m_texts.push_back(text);
        m_defineList.push_back(define.get());
        m_defines.push_back(std::move(define));
    } else if (tag == QLatin1String("build")) {
        auto build = std::make_unique<VxSVGBuild>(this, m_item, child);
        if (child.hasAttribute(QStringLiteral("process"))) {
            for (const QString &piece :
                child.attribute(QStringLiteral("process")).split(QLatin1Char(' '))) {
                // "a_1 b" adds step "a" with parameter "1", then step "b" with an empty one. Words
                // after the second are ignored, so "a_1_2" is the same as "a_1".
                const QStringList words = piece.split(QLatin1Char('_'));
                // A piece without "_" is a step without a parameter.
                build->addStep(words.value(0), words.value(1));
            }
        }
        m_buildList.push_back(build.get());
        m_builds.push_back(std::move(build));
    } else if (tag == QLatin1String("editor")) {
        // An editor names a define written before it; one that names none is left out.
        auto *define = qobject_cast<VxSVGDefineElement *>(
            findElement(child.attribute(QStringLiteral("id"))));
        if (!define)
            return;
        define->loadEditor(child);
        // The position in this list is the handle's index: applyControl() pairs stored values with
        // it and setParameter() returns it. Reordering the editor elements in a template therefore
        // changes what stored values mean.
        m_editors.push_back(define);
    }
}

// Parts are searched before defines, so a part hides a define with the same id, and callers that
// cast the result to a define then get null. While the template is being read, the lists hold only
// the elements read so far.
VxSVGElement *VxSVGCenter::findElement(const QString &id, bool exact)
{
    const QString name = exact ? id : id.section(QLatin1Char(':'), 0, 0);
    for (VxSVGPartElement *part : m_partList) {
        if (VxSVGElement *found = part->findById(name))
            return found;
    }
    for (VxSVGDefineElement *define : m_defineList) {
        if (VxSVGElement *found = define->findById(name))
            return found;
    }
    return nullptr;
}

// A "getRadius" distance reads its circle part here before that part is evaluated, so it sees the
// radius from before the part's own turn in this pass.
void VxSVGCenter::evaluateElements()
{
    for (VxSVGDefineElement *define : m_defineList)
        define->evaluate();
    for (VxSVGPartElement *part : m_partList)
        part->evaluate();
}

VxSVGBuild *VxSVGCenter::findBuild(const QString &id)
{
    for (VxSVGBuild *build : m_buildList) {
        if (build->property(QStringLiteral("ID")).toString() == id)
            return build;
    }
    return nullptr;
}

void VxSVGCenter::runBuilds()
{
    for (VxSVGBuild *build : m_buildList)
        build->run();
}

// The builds must run before the measuring, since templateRect() asks them for their boxes. The
// empty object passes through applyJson() to refresh the handles; whatever that call adds to
// m_templateBox is replaced by the fresh box on the next line.
void VxSVGCenter::storeTemplateBox()
{
    runBuilds();
    applyJson(QJsonObject());
    m_templateBox = templateRect();
    m_geometryStale = false;
}

void VxSVGCenter::rebuild()
{
    evaluateElements();
    // With no defines and no parts the stale flag is left as it was, so before a first layout
    // boundingRect() goes on measuring live.
    if (m_defineList.empty() && m_partList.empty())
        return;
    storeTemplateBox();
}

// Shared by applyJson() and templateRect() so that both count the same labels: a hidden or empty
// one must not enlarge the box.
static bool showsText(VxSVGDefineText *text)
{
    return text->property(QStringLiteral("Visible")).toBool()
        && !text->property(QStringLiteral("Text")).toString().isEmpty();
}

// Called on its own, this can only grow the stored box, because united() never shrinks it;
// storeTemplateBox() is what computes it afresh.
void VxSVGCenter::applyJson(const QJsonObject &json)
{
    for (VxSVGDefineElement *editor : m_editors)
        editor->applyJson(json);
    for (VxSVGDefineText *text : m_texts) {
        if (showsText(text))
            m_templateBox = m_templateBox.united(text->textBox());
    }
}

QRectF VxSVGCenter::templateRect()
{
    // Builds define the shape's extent, so without one the result is an empty rectangle whatever
    // labels are visible.
    if (m_buildList.empty())
        return QRectF();
    QRectF box = m_buildList.front()->box();
    for (size_t i = 1; i < m_buildList.size(); ++i) {
        if (m_buildList[i]->isVisible())
            box = box.united(m_buildList[i]->box());
    }
    for (VxSVGDefineText *text : m_texts) {
        if (showsText(text))
            box = box.united(text->textBox());
    }
    return box;
}

QRectF VxSVGCenter::boundingRect()
{
    const QRectF box = m_geometryStale ? templateRect() : m_templateBox;
    // mapRect() returns the upright rectangle around the mapped box, so a 40 by 20 box turned by
    // 90 degrees becomes 20 by 40. Without an item the box stays in template coordinates.
    return m_item ? m_item->itemStoredMatrix().mapRect(box) : box;
}

// With apply false, values and out are left alone and only the evaluation pass runs. Drags made
// here are not checked against the handles' conditions, and neither the builds nor the stored box
// are updated.
void VxSVGCenter::applyControl(
    const QJsonArray &values, float dx, float dy, QVector<QPointF> *out, bool apply)
{
    if (apply) {
        // Pairs only: an odd value left at the end forms no point.
        for (int i = 0; i + 1 < values.size(); i += 2) {
            // With values 10, 20, 30, 40 and an offset of (5, 5), handle 0 gets (5, 15) and handle
            // 1 gets (25, 35). Points beyond the last handle still reach out but move nothing.
            const QPointF p(
                values.at(i).toDouble() - double(dx), values.at(i + 1).toDouble() - double(dy));
            if (out)
                out->append(p);
            const size_t editor = size_t(i / 2);
            if (editor >= m_editors.size())
                continue;
            auto *define = qobject_cast<VxSVGDefineElement *>(
                findElement(m_editors[editor]->property(QStringLiteral("ID")).toString()));
            if (!define)
                continue;
            QPointF target = p;
            // The test runs after the offset is taken off, so a stored y of 10005 with dy 5
            // counts. Only the drag target is changed; out has already received the point with its
            // y near 10000.
            if (std::abs(p.y() - 10000.0) <= 1.0)
                target.setY(define->property(QStringLiteral("Point")).toPointF().y());
            define->dragTo(target);
        }
    }
    // One pass after all the drags is enough to bring the dependent defines and parts in line with
    // the new handle positions.
    evaluateElements();
}

QString VxSVGCenter::editorAt(const QMatrix &view, QPointF point)
{
    // A locked item, or one that does not show its adjust handles, offers nothing to grab.
    if (!m_item || m_item->itemParameter(QStringLiteral("LockIn")).toBool()
        || !m_item->itemParameter(QStringLiteral("ShowAdjust")).toBool())
        return QString();
    const QPointF p = m_item->itemFlipMatrix().inverted().map(point);
    const QMatrix stored = m_item->itemStoredMatrix();
    for (VxSVGDefineElement *editor : m_editors) {
        const QPointF at
            = view.map(stored.map(editor->property(QStringLiteral("Point")).toPointF()));
        const float ex = float(at.x() - p.x());
        const float ey = float(at.y() - p.y());
        // With the radius of 28 the reach is 33, the limit included: an offset of (20, 26) is
        // about 32.8 away and hits, (20, 27) is about 33.6 and misses. The first handle in list
        // order within reach wins, even if a later one is nearer.
        const float distance = std::sqrt(ex * ex + ey * ey);
        if (editor->property(QStringLiteral("Visible")).toBool()
            && distance <= float(m_handleRadius + 5))
            return editor->property(QStringLiteral("ID")).toString();
    }
    return QString();
}

// Visibility is not checked, so a hidden handle also reports its point. Without an item the point
// comes back in template coordinates and view is not used.
QVariant VxSVGCenter::editorPoint(const QMatrix &view, const QString &id)
{
    for (VxSVGDefineElement *editor : m_editors) {
        if (editor->property(QStringLiteral("ID")) != QVariant(id))
            continue;
        QPointF p = editor->property(QStringLiteral("Point")).toPointF();
        if (m_item)
            p = view.map(m_item->itemFlipMatrix().map(m_item->itemStoredMatrix().map(p)));
        return p;
    }
    return QVariant();
}

// The id may name any define, not just a listed handle. The box is stored again even after a drag
// was taken back, because the second pass has recomputed the elements.
void VxSVGCenter::dragHandle(const QString &id, QPointF point)
{
    auto *define = qobject_cast<VxSVGDefineElement *>(findElement(id));
    if (!define)
        return;
    // dragTo() hands back the position to return to, which has to be kept until the condition has
    // been judged.
    const QPointF old = define->dragTo(point);
    // The condition may rest on values computed by evaluate(), such as a bool define's flag, so
    // the pass must run between the drag and the check.
    evaluateElements();
    if (m_defineList.empty() && m_partList.empty())
        return;
    if (!define->isSatisfied()) {
        define->dragTo(old);
        evaluateElements();
    }
    storeTemplateBox();
}

void VxSVGCenter::dragEditor(const QMatrix &view, const QString &id, QPointF point)
{
    if (!m_item)
        return;
    // Undoes the way to the screen in reverse order: view first, then flip, then the stored
    // matrix. Changing the order would put the handle elsewhere as soon as the matrices do not
    // commute.
    const QPointF p = m_item->itemStoredMatrix().inverted().map(
        m_item->itemFlipMatrix().inverted().map(view.inverted().map(point)));
    dragHandle(id, p);
}

void VxSVGCenter::moveEditor(const QString &id, QPointF point)
{
    dragHandle(id, point);
    if (!m_item)
        return;
    // The old box must be read before setItemBoundingBox() replaces it. If the centre goes from
    // (50, 50) to (60, 50), the item is moved by (-10, 0).
    const QRectF before = m_item->itemBoundingBox();
    const QRectF after = boundingRect();
    m_item->setItemBoundingBox(after);
    // The rest of the shape stays where it was: the new box's centre goes to the old one's.
    m_item->moveItemBy(before.center() - after.center());
}

// Gives the handle's index after a "DEP" key has moved a handle, and an invalid value otherwise,
// including after a matrix has been handed out. A "DEP" value is a point in view coordinates.
QVariant VxSVGCenter::setParameter(const QMatrix &view, const QString &key, const QVariant &value)
{
    if (!m_item)
        return QVariant();
    if (key.contains(QLatin1String("DEP"))) {
        const QPointF p = m_item->itemStoredMatrix().inverted().map(
            m_item->itemFlipMatrix().inverted().map(view.inverted().map(value.toPointF())));
        for (size_t i = 0; i < m_editors.size(); ++i) {
            if (m_editors[i]->property(QStringLiteral("ID")).toString() != key)
                continue;
            moveEditor(key, p);
            m_item->setItemParameter(QStringLiteral("ResetSymbolIconsPosition"), true);
            return int(i);
        }
        return QVariant();
    }
    if ((key == QLatin1String("Matrix") || key == QLatin1String("GroupMatrix")
            || key == QLatin1String("DataMatrix"))
        && value.userType() == QMetaType::QMatrix) {
        // Every visible build receives the same matrix; for "DataMatrix" the view first.
        const QMatrix given = value.value<QMatrix>();
        // QMatrix products apply the left factor first: with a view that doubles and a given shift
        // of (10, 0), the point (1, 0) becomes (2, 0) and then (12, 0).
        const QMatrix handed = key == QLatin1String("DataMatrix") ? view * given : given;
        for (VxSVGBuild *build : m_buildList) {
            if (build->isVisible())
                build->setProperty(key, QVariant::fromValue(handed));
        }
    }
    return QVariant();
}

// Later layers cover earlier ones: builds, then labels, then the handles, which are drawn only in
// state 1.
void VxSVGCenter::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget,
    int state, bool flag)
{
    if (!painter)
        return;
    for (VxSVGBuild *build : m_buildList) {
        if (build->isVisible())
            build->paint(painter, option, widget, flag);
    }
    for (VxSVGDefineText *text : m_texts) {
        if (text->isTextVisible())
            text->draw(painter, flag, m_item);
    }
    if (state != 1)
        return;
    // Save and restore keep the antialiasing hint from leaking to the caller's painter, so the
    // loop may skip handles but must not return from the function.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (VxSVGDefineElement *editor : m_editors) {
        if (!editor->property(QStringLiteral("Visible")).toBool())
            continue;
        const QString liquid = editor->property(QStringLiteral("LiquidInfo")).toString();
        // A handle with liquid info is drawn only if the item supplies a colour key for it;
        // without an item it is skipped.
        if (!liquid.isEmpty()
            && (!m_item || m_item->liquidColorKey(liquid, editor->id()).isEmpty()))
            continue;
        editor->draw(painter, 1, m_item);
    }
    painter->restore();
}

// Outlines are appended as separate subpaths, not merged, and stay in template coordinates. Labels
// and handles are not part of the path.
QPainterPath VxSVGCenter::shapePath()
{
    QPainterPath path;
    for (VxSVGBuild *build : m_buildList) {
        if (build->isVisible())
            path.addPath(build->outline());
    }
    return path;
}
