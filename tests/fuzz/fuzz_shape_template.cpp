// A shape-template document (the language of resources/shapes/VxSvgGraph.svg): its parts and
// their path data ("d", "points", circles, ellipses, lines, rectangles, nested groups), its
// logic of defines (types, methods and parameters naming other elements and their points),
// editors and builds. Each of the first templates (`g` with an id) of the document becomes a
// whiteboard shape (VxDisciplineItem over VxSVGCenter): laid out, created by a press and drag,
// its handles found and dragged, written to JSON and read back, and painted into a small picture.
// Caps: the templates tried per input (kMaxTemplates), the input's 64 KiB; what the language
// itself bounds (references only to elements and points that exist) is checked by its readers.
#include "FuzzPaint.h"
#include "FuzzSupport.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"
#include "whiteboard/shapes/VxDisciplineItem.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QApplication>
#include <QDomElement>
#include <QJsonObject>

namespace {

constexpr int kMaxTemplates = 3;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::fuzz::ensureApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDomDocument document = shapeTemplateDocumentFrom(kx::fuzz::bytes(data, size));
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return 0;
    int tried = 0;
    for (QDomElement g = root.firstChildElement(QStringLiteral("g"));
         !g.isNull() && tried < kMaxTemplates; g = g.nextSiblingElement(QStringLiteral("g"))) {
        const QString id = g.attribute(QStringLiteral("id"));
        if (id.isEmpty())
            continue;
        ++tried;
        VxDisciplineItem item(id, root);
        item.settleTemplate();
        (void)item.boundingRect();
        kx::fuzz::paintSmall(item);

        // Created as the user draws it, then its handles taken and moved.
        item.touchBegin(QPointF(10, 10), {});
        item.touchMove(QPointF(40, 30), {});
        item.touchEnd(QPointF(60, 50), {});
        VxSVGCenter *center = item.templateCenter();
        if (center) {
            const QMatrix view;
            const QString handle = center->editorAt(view, QPointF(40, 30));
            if (!handle.isEmpty())
                center->dragEditor(view, handle, QPointF(20, 45));
            for (VxSVGDefineElement *editor : center->editors())
                (void)center->editorPoint(view, editor->id());
            (void)center->shapePath();
        }
        (void)item.adjustPointAt(QPointF(60, 50));
        kx::fuzz::paintSmall(item);

        QJsonObject json;
        item.toJSONObj(json);
        VxDisciplineItem copy(id, root);
        copy.fromJSONObj(json);
        kx::fuzz::paintSmall(copy);
    }
    return 0;
}
