// Random templates, path data and edits: reading, evaluating, moving, editing and painting them
// never reads or writes outside a point or parameter list (run under AddressSanitizer and
// UndefinedBehaviorSanitizer by scripts/sanitize.sh whiteboard). KX_TEMPLATE_FUZZ_ROUNDS raises
// the number of templates for longer runs; the seed of a failing round is in the failure.
#include "whiteboard/TemplateTestCenter.h"
#include "whiteboard/shapes/VxSVGDefineText.h"
#include "whiteboard/shapes/VxSVGPartGroup.h"
#include "whiteboard/shapes/VxSVGPartPath.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

// The engine draws its numbers from the seed alone, so a failing round can be repeated. Repeat it
// with the same build: the standard leaves the distributions' method and the order in which
// function arguments are evaluated open, as in QPointF(r.number(), r.number()).
class Random
{
public:
    explicit Random(unsigned seed)
        : m_engine(seed)
    { }
    // Gives 0 to n - 1. n must be at least 1, so callers that pass a container's size first make
    // sure that it is not empty.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    // chance(15) is true for the draws 0 to 14, that is 15 times in 100.
    bool chance(int percent) { return below(100) < percent; }
    // Takes the array by reference so that its length N is deduced. The index then always fits,
    // and a list can grow without a count to update.
    template <typename T, size_t N> const T &pick(const T (&items)[N]) { return items[below(N)]; }
    double number()
    {
        // Mixes kinds of values: -1, 0 or 1, which make zero lengths and singular matrices likely,
        // then very large ones, then small fractions. The default takes half of the draws and
        // gives whole numbers from -200 to 199.
        switch (below(6)) {
        case 0:
            return below(3) - 1;
        case 1:
            return std::uniform_real_distribution<double>(-1e6, 1e6)(m_engine);
        case 2:
            return std::uniform_real_distribution<double>(-1, 1)(m_engine);
        default:
            return below(400) - 200;
        }
    }
    QString numberText()
    {
        // Texts at the edges of number reading: empty, a sign or point alone, two signs, two
        // points. 1e39 fits a double but not a float, 2147483648 and -2147483649 lie one step
        // outside a 32-bit int, and "1,2" holds a separator inside what is meant as one number.
        static const char *const odd[] = { "", "-", ".", "1e3", "1e39", "-0", "nan", "inf", "1.5.5",
            "0x1f", "--2", "2147483648", "-2147483649", "1,2", "4e-2" };
        if (chance(15))
            return pick(odd);
        // The default format keeps six significant digits, so large values are rounded and may be
        // written with an exponent, such as 1e+06.
        return QString::number(number());
    }

private:
    std::mt19937 m_engine;
};

// The list is short on purpose of the draws: ids repeat, and references often hit an element that
// exists, including the one that holds the reference. Ids that no element of the round uses come
// up as well.
const char *const kIds[] = { "A", "B", "C", "G", "DEP0", "DEP1", "DEP2", "DEL0", "DEL1", "DED0",
    "DED1", "DEB0", "DEM0", "DEM1", "DET0", "DEC0", "X" };
const char *const kTypes[] = { "point", "line", "dis", "bool", "circle", "matrix", "text",
    "customizePoint", "unknown", "" };
// Type and method are picked independently, so pairs that do not belong together, such as type
// text with method rotate, come up along with the fitting ones.
const char *const kMethods[] = { "null", "oneOf", "middle", "getCenter", "onCircle",
    "interWithTwoLine", "interWithTwoArrow", "interWithArrowAndCircle",
    "interLeftRightWithLineAndCircle", "ptAccordBaseDistance", "ptAccordDesDistance", "rotate",
    "angleMidPoint", "lineWithTwoPt", "lineWithPointAndDirection", "vertDis", "twoPoint",
    "getRadius", "max", "min", "rateOfDis", "angleOfLine", "inSegment", "satisfyRange", "translate",
    "translateY", "negTranslateY", "scale", "concat", "samePoint", "nowhere", "" };
const char *const kWords[] = { "posTran", "posTranX", "negTranY", "swapPosTran", "swapNegTranX",
    "posTranRate", "negTranRateY", "swapPosTranRateX", "posRadius", "posRadiusRate", "posEllipseA",
    "posEllipseB", "posEllipseRateA", "posEllipseRateB", "transform", "assignValue", "recaculate",
    "bogus", "" };
const char *const kKeys[] = { "Point", "Points", "PointIndex", "Radius", "Line", "ID", "Visible",
    "Text", "Color", "bAllowScale", "Matrix", "GroupMatrix", "text_size", "LiquidInfo", "" };
// Holds numbers below, above and far beyond the usual parameters. 99999999999 does not fit a
// 32-bit int, and "para1" differs from "Para1" just by case.
const char *const kParaNames[] = { "Para0", "Para1", "Para2", "Para3", "Para4", "Para7", "Para-1",
    "Para99999999999", "para1", "Side", "Init", "Point", "changeAngleMidPoint", "Result", "" };

// Builds an id with an index in 40 of 100 cases, such as "A:2". The result is then replaced by a
// plain number text in 10 of 100 cases, and by "near" in 5 of 100 of what remains.
QString reference(Random &r)
{
    QString id = r.pick(kIds);
    if (r.chance(40)) {
        // 17 lies beyond the end of short point lists, -1 before their start, and 99999999999
        // outside a 32-bit int. "1:2" gives a reference with two colons, "A:1:2".
        static const char *const indices[]
            = { "0", "1", "2", "3", "17", "-1", "", "x", "99999999999", "1:2" };
        id += ":" + QString(r.pick(indices));
    }
    if (r.chance(10))
        return r.numberText();
    if (r.chance(5))
        return QStringLiteral("near");
    return id;
}

QString pathData(Random &r)
{
    static const char *const letters[] = { "M", "m", "L", "l", "H", "h", "V", "v", "C", "c", "Z",
        "z", "S", "Q", "A", "e", "E", "x" };
    QString d;
    const int commands = r.below(12);
    for (int i = 0; i < commands; ++i) {
        d += r.pick(letters);
        // The count of 0 to 7 is drawn without looking at the letter, so a command may have too
        // few, too many or an uneven number of values, for example a C with five where a curve
        // takes six.
        const int numbers = r.below(8);
        for (int k = 0; k < numbers; ++k) {
            // The separator before a number can also be nothing at all. Then 12 and -5 run
            // together as "12-5", which can still be told apart, while 1 and 2 become "12". In 30
            // of 100 cases the first number has one too, as in "M,5".
            if (k > 0 || r.chance(30))
                d += r.chance(80) ? "," : (r.chance(50) ? " " : "");
            d += r.numberText();
        }
        if (r.chance(20))
            d += " ";
    }
    return d;
}

QString attribute(const QString &name, const QString &value)
{
    // Escaping keeps the XML well formed whatever the value holds, so that odd values reach the
    // template readers instead of failing in the XML parser.
    QString escaped = value.toHtmlEscaped();
    return QString(" %1=\"%2\"").arg(name, escaped);
}

// Writes one random part element. Attributes are left out as well as filled with odd values: the
// circle may lack its r, the ellipse has no cy, and the line has just x1 and y2.
QString part(Random &r, int depth)
{
    const QString id = attribute("id", r.chance(90) ? QString(r.pick(kIds)) : r.numberText());
    switch (r.below(9)) {
    case 0:
        return "<path" + id + attribute("d", pathData(r)) + "/>";
    case 1:
        return "<circle" + id + attribute("cx", r.numberText()) + attribute("cy", r.numberText())
            + (r.chance(80) ? attribute("r", r.numberText()) : QString()) + "/>";
    case 2:
        return "<ellipse" + id + attribute("cx", r.numberText()) + attribute("rx", r.numberText())
            + attribute("ry", r.numberText()) + "/>";
    case 3:
        return "<line" + id + attribute("x1", r.numberText()) + attribute("y2", r.numberText())
            + "/>";
    case 4:
    case 5: {
        // Up to five pairs, where 15 of 100 have a space in place of the comma. As a number text
        // may be empty or hold a comma itself, the count of values can turn out uneven.
        QString points;
        for (int i = r.below(6); i > 0; --i)
            points += r.numberText() + (r.chance(85) ? "," : " ") + r.numberText() + " ";
        return QString(r.chance(50) ? "<polyline" : "<polygon") + id + attribute("points", points)
            + "/>";
    }
    case 6:
        return "<rect" + id + attribute("width", r.numberText()) + "/>";
    case 7: {
        // Ends the recursion. Parts start at depth 0, groups at depths 0 to 2 may have up to two
        // children, and a group at depth 3 stays empty.
        if (depth > 2)
            return "<g" + id + "/>";
        QString children;
        for (int i = r.below(3); i > 0; --i)
            children += part(r, depth + 1);
        return "<g" + id + ">" + children + "</g>";
    }
    default:
        return "<text" + id + ">x</text>";
    }
}

// Gives a define in 70 of 100 cases and splits the rest evenly between editor and build.
QString logicChild(Random &r)
{
    if (r.chance(70)) {
        QString define = "<define" + attribute("id", r.pick(kIds))
            + attribute("type", r.pick(kTypes)) + attribute("method", r.pick(kMethods));
        for (int n = 1; n <= 7; ++n) {
            // Presence is decided for each number on its own, so gaps occur, such as a para3
            // without a para2.
            if (r.chance(75))
                define += attribute(QString("para%1").arg(n), reference(r));
        }
        if (r.chance(30))
            define += attribute("r", r.numberText()) + attribute("cx", r.numberText());
        return define + "/>";
    }
    if (r.chance(50)) {
        QString result;
        // Joins up to three actions, each a word, an underscore and two names, such as
        // "posTran_DEP0,A:1 ". Neither the word nor the names have to exist.
        for (int i = r.below(4); i > 0; --i)
            result += QString(r.pick(kWords)) + "_" + reference(r) + "," + reference(r) + " ";
        return "<editor" + attribute("id", reference(r)) + attribute("result", result)
            + (r.chance(50) ? attribute("bool", r.pick(kIds)) : QString())
            + (r.chance(20) ? attribute("dir", r.pick(kIds)) : QString()) + "/>";
    }
    return "<build" + attribute("id", "bd1") + attribute("process", "SAME_" + reference(r)) + "/>";
}

QString templateBody(Random &r)
{
    QString body;
    // The count is drawn once, when the loop starts, and then counted down. Drawing it in the
    // condition would give a new limit on every pass.
    for (int i = r.below(5); i > 0; --i)
        body += part(r, 0);
    body += "<logic>";
    for (int i = r.below(12); i > 0; --i)
        body += logicChild(r);
    body += "</logic>";
    // Sometimes a part follows the logic, although the built-in templates keep the logic last.
    // Readers must not depend on that order.
    if (r.chance(10))
        body += part(r, 0);
    return body;
}

QMatrix randomMatrix(Random &r)
{
    if (r.chance(50))
        return QMatrix();
    // Six free entries include matrices that cannot be inverted, for example with a zero scale,
    // and ones with very large shifts.
    return QMatrix(r.number(), r.number(), r.number(), r.number(), r.number(), r.number());
}

// The kind of value is chosen without regard to the key it will be set under. A property may
// therefore be handed a point, a number, a text, a map, a matrix or an invalid variant, whatever
// it expects.
QVariant randomValue(Random &r)
{
    switch (r.below(7)) {
    case 0:
        return QPointF(r.number(), r.number());
    case 1:
        return r.number();
    case 2:
        return reference(r);
    case 3:
        // The index runs from -20 to 19, on both sides of a short point list, or is a reference
        // text where a number would be usual.
        return QVariantMap {
            { "index", r.chance(50) ? QVariant(r.below(40) - 20) : QVariant(reference(r)) },
            { "value1", QPointF(r.number(), r.number()) }
        };
    case 4:
        return QVariantMap { { "para1", reference(r) }, { "para2", reference(r) },
            { "para3", reference(r) }, { "para4", r.numberText() + "," + r.numberText() } };
    case 5:
        return QVariant::fromValue(randomMatrix(r));
    default:
        return QVariant();
    }
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

int rounds()
{
    // An unset variable or one that is no number reads as 0, so these cases and negative values
    // fall back to 600 rounds.
    const int fromEnvironment = qEnvironmentVariableIntValue("KX_TEMPLATE_FUZZ_ROUNDS");
    return fromEnvironment > 0 ? fromEnvironment : 600;
}

} // namespace

// Path data of random commands and numbers: every segment names points that exist.
TEST(ShapeTemplateFuzz, RandomPathData)
{
    // Broken input can bring a flood of messages, so they are dropped while the rounds run. The
    // previous handler is kept and put back at the end for the tests that follow.
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    // Ten times the rounds of the template tests, 6000 by default. The round number is itself the
    // seed.
    for (int round = 0; round < rounds() * 10; ++round) {
        Random r(round);
        const QString d = pathData(r);
        QVector<QPointF> points;
        QVector<QVariantMap> segments;
        VxSVGPartPath::readPathData(d, &points, &segments);
        for (const QVariantMap &s : segments) {
            const QString op = s.value("op").toString();
            ASSERT_TRUE(op == "M" || op == "L" || op == "C" || op == "Z") << d.toStdString();
            // A curve holds a list of indices into the points, M and L hold a single one, and Z
            // refers to no point, so it has nothing to check.
            if (op == "C") {
                for (int index : s.value("data").value<QVector<int>>())
                    ASSERT_TRUE(index >= 0 && index < points.size()) << d.toStdString();
            } else if (op != "Z") {
                const int index = s.value("data").toInt();
                ASSERT_TRUE(index >= 0 && index < points.size()) << d.toStdString();
            }
        }
        // The data is set on the parsed element rather than written into the text, so it needs no
        // escaping and the part sees exactly the string checked above.
        TemplateSnippet snippet("<path id='A'/>");
        snippet.element.setAttribute("d", d);
        VxSVGPartPath part(nullptr, nullptr, snippet.element);
        // No result is checked here. The call is made so that the sanitizers can watch the indices
        // being followed.
        part.buildPath(randomMatrix(r));
    }
    qInstallMessageHandler(previous);
}

// Random templates: read, evaluated, edited through every entry point and painted.
TEST(ShapeTemplateFuzz, RandomTemplates)
{
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < rounds(); ++round) {
        // The unsigned product may wrap without harm. Round 0 gets seed 7 and round 1 gets
        // 1000010, so seeds lie far apart and differ from those of the path test's first rounds.
        Random r(1000003u * unsigned(round) + 7);
        const QString body = templateBody(r);
        auto t = TemplateTestCenter::fromBody(body);
        t.owner->stored = randomMatrix(r);
        VxSVGCenter *c = t.center.get();
        // The body goes in last, so a percent sign inside it can't be taken for a placeholder by a
        // later arg().
        SCOPED_TRACE(QString("round %1: %2").arg(round).arg(body).toStdString());

        // Collects the parts, the defines and the direct children of top-level groups; deeper
        // children are not picked as targets. The pointers are gathered once and used for up to 40
        // steps, so the center has to keep its elements during that time.
        std::vector<VxSVGElement *> elements(c->parts().begin(), c->parts().end());
        elements.insert(elements.end(), c->defines().begin(), c->defines().end());
        for (VxSVGPartElement *p : c->parts()) {
            if (auto *group = qobject_cast<VxSVGPartGroup *>(p)) {
                for (VxSVGPartElement *child : group->children())
                    elements.push_back(child);
            }
        }
        c->evaluateElements();
        // The check for an empty list comes first because below(0) has no valid range.
        for (int step = 0; step < 40 && !elements.empty(); ++step) {
            VxSVGElement *e = elements[r.below(int(elements.size()))];
            // Null when the chosen element is a part, so the steps that need a define test it
            // first.
            auto *define = qobject_cast<VxSVGDefineElement *>(e);
            switch (r.below(10)) {
            case 0: {
                // An index outside a point list leaves the list as it was.
                const QVector<QPointF> before = e->property("Points").value<QVector<QPointF>>();
                // With three points this gives 3 to 22 or -1 to -5. An element without points has
                // an empty list before and after, and the comparison still holds.
                const int outside = r.chance(50) ? before.size() + r.below(20) : -1 - r.below(5);
                e->setProperty("PointIndex",
                    QVariantMap { { "index", outside }, { "value1", QPointF(1, 1) } });
                ASSERT_EQ(e->property("Points").value<QVector<QPointF>>(), before);
                break;
            }
            case 1:
                e->setProperty(r.pick(kKeys), randomValue(r));
                break;
            case 2:
                if (define) {
                    // A parameter number outside the list changes no parameter.
                    const QStringList before = define->parameters();
                    // Parameters are counted from 1. With seven of them, this tries Para8 to
                    // Para10, and the next line tries Para0, just below the first.
                    define->setPara(QString("Para%1").arg(before.size() + 1 + r.below(3)), "X");
                    define->setPara("Para0", "X");
                    ASSERT_EQ(define->parameters(), before);
                }
                e->setPara(r.pick(kParaNames), randomValue(r));
                break;
            case 3:
                e->translate(QPointF(r.number(), r.number()));
                // The source is drawn from the same list, so it may be another kind of element or
                // the element itself.
                e->assignFrom(elements[r.below(int(elements.size()))]);
                e->setMatrix(randomMatrix(r));
                break;
            case 4: {
                QStringList names;
                for (int i = r.below(4); i > 0; --i)
                    names << (r.chance(20) ? r.numberText() : reference(r));
                // Up to three names are passed whatever the action is, so it may get fewer than it
                // uses.
                runEditorAction(c, r.pick(kWords), names, QPointF(r.number(), r.number()),
                    QPointF(r.number(), r.number()));
                break;
            }
            case 5: {
                const QString ref = reference(r);
                // A reference that can't be resolved has to read as the point 0,0. The write that
                // follows is tried in both cases, so setting an unresolvable reference is
                // exercised too.
                if (!resolveReferencePoint(c, ref)) {
                    ASSERT_EQ(referencePoint(c, ref), QPointF());
                }
                setReferencePoint(c, ref, QPointF(r.number(), r.number()));
                referenceLine(c, ref);
                referenceNumber(c, ref);
                break;
            }
            case 6:
                if (define) {
                    define->isSatisfied();
                    define->constrain(
                        QPointF(r.number(), r.number()), QPointF(r.number(), r.number()));
                    define->dragTo(QPointF(r.number(), r.number()));
                    define->applyJson(QJsonObject());
                }
                break;
            case 7:
                c->evaluateElements();
                break;
            case 8:
                if (auto *p = qobject_cast<VxSVGPartElement *>(e))
                    p->buildPath(randomMatrix(r));
                if (auto *text = qobject_cast<VxSVGDefineText *>(e)) {
                    text->textBox();
                    text->property("text_size");
                }
                break;
            // The painter lives inside this block and is destroyed at its end, so it no longer
            // holds the image when a later step fills it again.
            default: {
                image.fill(Qt::transparent);
                QPainter painter(&image);
                if (auto *p = qobject_cast<VxSVGPartElement *>(e))
                    p->paint(&painter, nullptr, nullptr, QColor(Qt::red),
                        r.chance(50) ? QColor(Qt::blue) : QColor(), false);
                if (define)
                    define->draw(&painter, 1, t.owner.get());
                break;
            }
            }
        }
        // Evaluates once more, so that whatever the last edits left behind is also worked through.
        c->evaluateElements();
    }
    qInstallMessageHandler(previous);
}

// Random templates laid out, their handles found, dragged and placed from random control arrays
// (odd lengths and more values than handles included), painted while being edited.
TEST(ShapeTemplateFuzz, RandomLayoutsHandlesAndControlArrays)
{
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // One complete form and four damaged ones: no name after the colon, no colon, a second colon,
    // and nothing at all.
    static const char *const specials[] = { "liquid:bd1", "liquid:", "liquid", "liquid:bd1:x", "" };
    for (int round = 0; round < rounds(); ++round) {
        Random r(7919u * unsigned(round) + 3);
        // The body has one closing logic tag, so the replacement below adds its items once. They
        // come after the random ones, and "bd1" may then occur twice. The nine values go in with a
        // single arg() call, so none is searched for placeholders.
        QString body = templateBody(r);
        // Liquid handles and builds of every kind, on top of the random logic.
        body.replace("</logic>",
            QString("<build id=\"bd1\" process=\"%1\"/><build id=\"bd2\" customize=\"1\"/>"
                    "<editor id=\"%2\" special=\"%3\" liquidBottom=\"%4\""
                    " liquidConnectRight=\"%5_%6,%7 x_\" result=\"%8_%9\"/></logic>")
                .arg("M_" + reference(r) + " L_" + reference(r) + " A_" + reference(r)
                        + " SAME_SvgSegment LA_" + reference(r),
                    r.pick(kIds), r.pick(specials), reference(r), reference(r), reference(r),
                    reference(r), r.pick(kWords), reference(r)));
        auto t = TemplateTestCenter::fromBody(body);
        // The owner's matrices and parameters are set after the center was created, so they can
        // affect the layout and the steps below but not the reading of the body.
        t.owner->stored = randomMatrix(r);
        t.owner->scene = randomMatrix(r);
        t.owner->emptyKeys = QStringList { r.chance(50) ? "fill" : "liquid" };
        t.owner->parameters.insert("ShowAdjust", true);
        t.owner->parameters.insert("State", 1);
        t.owner->parameters.insert("needFill", r.chance(50));
        VxSVGCenter *c = t.center.get();
        SCOPED_TRACE(QString("round %1: %2").arg(round).arg(body).toStdString());
        t.center->boundingRect();
        for (int step = 0; step < 25; ++step) {
            const QMatrix view = randomMatrix(r);
            switch (r.below(8)) {
            case 0:
                c->rebuild();
                break;
            case 1: {
                QJsonArray values;
                for (int i = r.below(9); i > 0; --i)
                    values.append(r.chance(20) ? 10000.0 : r.number());
                QVector<QPointF> out;
                c->applyControl(values, float(r.number()), float(r.number()), &out, r.chance(80));
                // Two control values make one point, so five values may yield two points at most
                // and a single value none.
                ASSERT_LE(out.size(), values.size() / 2);
                break;
            }
            case 2:
                // The id comes from the general list and need not belong to an editor. Together
                // with a random view this covers drags that have nothing to move.
                c->dragEditor(view, r.pick(kIds), QPointF(r.number(), r.number()));
                break;
            case 3:
                c->moveEditor(reference(r), QPointF(r.number(), r.number()));
                break;
            case 4: {
                static const char *const keys[]
                    = { "DEP0", "DEP1", "DEP9", "Matrix", "GroupMatrix", "DataMatrix", "XDEP", "" };
                c->setParameter(view, r.pick(keys), randomValue(r));
                break;
            }
            case 5: {
                const QString hit = c->editorAt(view, QPointF(r.number(), r.number()));
                // What editorAt finds must also be found by editorPoint under the same view; the
                // two have to agree on their names. The call after it takes an arbitrary
                // reference, for which no result is demanded.
                if (!hit.isEmpty()) {
                    ASSERT_TRUE(c->editorPoint(view, hit).isValid());
                }
                c->editorPoint(view, reference(r));
                break;
            }
            case 6:
                c->applyJson(QJsonObject());
                c->shapePath();
                c->templateRect();
                break;
            default: {
                image.fill(Qt::transparent);
                QPainter painter(&image);
                c->paint(&painter, nullptr, nullptr, r.below(3), r.chance(50));
                break;
            }
            }
        }
    }
    qInstallMessageHandler(previous);
}

// Text that is no document, or a document of another shape, gives an empty instance.
TEST(ShapeTemplateFuzz, BrokenDocuments)
{
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    // The text is made by writing the parsed document out again, so it need not match the resource
    // byte for byte.
    const QByteArray whole = [] {
        QDomDocument document = shapeTemplateDocument();
        return document.toByteArray();
    }();
    ASSERT_FALSE(whole.isEmpty());
    for (int round = 0; round < rounds(); ++round) {
        Random r(round + 5);
        // The built-in document cut short or with a byte changed.
        QByteArray text = whole.left(r.below(whole.size() + 1));
        // The test for empty text must come first, as there would be no position to draw. The new
        // byte may happen to equal the old one.
        if (!text.isEmpty() && r.chance(50))
            text[r.below(text.size())] = char(r.below(256));
        const QDomDocument document = shapeTemplateDocumentFrom(text);
        // Declared before the center that keeps working with it, so it is destroyed after the
        // center.
        TemplateTestOwner owner;
        owner.parameters.insert("Type", "VxBasicTrapezoidItem");
        // A null document hands over a null root element, which the center has to accept like any
        // other.
        VxSVGCenter center(&owner, document.documentElement());
        center.evaluateElements();
        // A cut or changed text may still parse, and what it then contains is not predictable, so
        // a definite result is demanded just for the null document.
        if (document.isNull()) {
            ASSERT_TRUE(center.parts().empty() && center.defines().empty());
        }
    }
    qInstallMessageHandler(previous);
}
