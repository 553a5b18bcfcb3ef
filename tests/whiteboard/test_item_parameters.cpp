// The parameter store: defaults, key rules, text parsing, permissions, handle sets and copies.
#include "whiteboard/items/CLocalPixmapItem.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/items/VxPrimitiveItemImpl.h"

#include <QJsonValue>
#include <QRectF>
#include <gtest/gtest.h>

namespace {

// The store alone, recording box notifications.
class RecordingStore : public VxPrimitiveItemImpl
{
public:
    // The string is the item type that the store gives back under "Type"; the tests below rely on
    // it when they check that the type cannot be overwritten.
    RecordingStore()
        : VxPrimitiveItemImpl(QStringLiteral("ID_ITEM_STROKE"))
    { }
    // Only records: the base version is not called, so the list holds one entry for each
    // notification, in the order they came.
    void onBoundingBoxChanged(bool notify) override { notifications.append(notify); }
    QList<bool> notifications;
};

// The variant holds a QJsonValue and not a QString, so the store has to unwrap it before its text
// rules can apply. The tables below use it to check that both forms of the same text are read
// alike.
QVariant json(const QString &text)
{
    return QVariant::fromValue(QJsonValue(text));
}

} // namespace

TEST(ItemParameters, DefaultsOfANewStore)
{
    RecordingStore store;
    EXPECT_EQ(store.getParameters("Type").toString(), "ID_ITEM_STROKE");
    // The stored type is checked apart from the number, because toFloat() would convert an int or
    // a double just as well and hide a changed type.
    EXPECT_EQ(store.getParameters("Width").userType(), int(QMetaType::Float));
    EXPECT_FLOAT_EQ(store.getParameters("Width").toFloat(), 2.0f);
    EXPECT_FLOAT_EQ(store.getParameters("Opacity").toFloat(), 1.0f);
    EXPECT_EQ(store.getParameters("Angle").userType(), int(QMetaType::Float));
    EXPECT_EQ(store.getParameters("Angle").toFloat(), 0.0f);
    EXPECT_EQ(store.getParameters("State").toInt(), 0);
    EXPECT_FALSE(store.getParameters("Delete").toBool());
    EXPECT_TRUE(store.getParameters("convertToImage").toBool());
    EXPECT_FALSE(store.getParameters("LockIn").toBool());
    EXPECT_FALSE(store.getParameters("InfiniteClone").toBool());
    EXPECT_TRUE(store.getParameters("ID").toString().isEmpty());
    EXPECT_TRUE(store.getParameters("BoundingBox").toRectF().isNull());
    // An invalid QVariant also converts to an empty string or to false, so isValid() is the check
    // which shows that a new store has no colour at all.
    EXPECT_FALSE(store.getParameters("Color").isValid());
    // Each key must hold a real false. An invalid QVariant would also give false from toBool(),
    // but it does not compare equal to QVariant(false).
    for (const char *key : { "CanPixelDelete", "GeneralTool", "isWidget", "isStroke",
             "isSelectionInflate", "NeedDelete", "isTempGroup" })
        EXPECT_EQ(store.getParameters(key), QVariant(false)) << key;
    // value() returns an empty vector when the variant holds some other type, so the emptiness
    // check below means something only once the type is known to fit.
    EXPECT_TRUE(store.getParameters("PixelDeleteItems").canConvert<QVector<VxPrimitiveItem *>>());
    EXPECT_TRUE(
        store.getParameters("PixelDeleteItems").value<QVector<VxPrimitiveItem *>>().isEmpty());
}

TEST(ItemParameters, KeyCaseRules)
{
    RecordingStore store;
    store.setParameters("ID", "abc");
    // Reading "Type" ignores case, while "ID" and "Width" are matched exactly.
    EXPECT_EQ(store.getParameters("type").toString(), "ID_ITEM_STROKE");
    EXPECT_EQ(store.getParameters("TYPE").toString(), "ID_ITEM_STROKE");
    EXPECT_EQ(store.getParameters("ID").toString(), "abc");
    EXPECT_FALSE(store.getParameters("id").isValid());
    // Writes under a wrong spelling must not reach the real entries: "ID" stays "abc", and "Width"
    // stays at its default 2 instead of becoming 9.
    store.setParameters("id", "other");
    store.setParameters("width", 9);
    EXPECT_EQ(store.getParameters("ID").toString(), "abc");
    EXPECT_FLOAT_EQ(store.getParameters("Width").toFloat(), 2.0f);
    // "Type" and "Opacity" cannot be written.
    store.setParameters("Type", "ID_OTHER");
    store.setParameters("Opacity", 0.5);
    EXPECT_EQ(store.getParameters("Type").toString(), "ID_ITEM_STROKE");
    EXPECT_FLOAT_EQ(store.getParameters("Opacity").toFloat(), 1.0f);
}

TEST(ItemParameters, WidthIsAlwaysWhole)
{
    // Numbers are rounded to the nearest whole value, so 2.6 gives 3 and 2.4 gives 2. Text must
    // itself be a whole number: "3" gives 3, but "2.6" fails to parse as an integer and gives 0,
    // just as "abc" does.
    const struct
    {
        QVariant value;
        float width;
    } cases[] = {
        { QVariant(QStringLiteral("3")), 3.0f },
        { QVariant(2.6), 3.0f },
        { QVariant(QStringLiteral("2.6")), 0.0f },
        { QVariant(QStringLiteral("abc")), 0.0f },
        { QVariant(7), 7.0f },
        { QVariant(2.4f), 2.0f },
    };
    for (const auto &c : cases) {
        // A new store starts with width 2, so an expected 0 shows that unreadable text overwrites
        // the width and is not ignored.
        RecordingStore store;
        store.setParameters("Width", c.value);
        EXPECT_EQ(store.getParameters("Width").toFloat(), c.width)
            << c.value.toString().toStdString();
    }
}

TEST(ItemParameters, BoundingBoxTexts)
{
    // The four parts are left, top, right and bottom, not a size: "10,20,110,220" gives width 110
    // - 10 = 100 and height 220 - 20 = 200. A part that is no number counts as 0, so "1,2,x,4" has
    // width 0 - 1 = -1, and the box is not normalised. Parts after the fourth are ignored.
    const struct
    {
        // False means that the whole write is refused: the former box stays and no notification
        // goes out.
        QVariant value;
        bool accepted;
        QRectF box;
    } cases[] = {
        { QVariant(QStringLiteral("10,20,110,220")), true, QRectF(10, 20, 100, 200) },
        { json(QStringLiteral("10,20,110,220")), true, QRectF(10, 20, 100, 200) },
        { QVariant(QStringLiteral("1,2,x,4")), true, QRectF(1, 2, -1, 2) },
        { QVariant(QStringLiteral("1,2,3,4,5")), true, QRectF(1, 2, 2, 2) },
        { QVariant(QStringLiteral("0.5,0,1234567.5,2")), true, QRectF(0.5, 0, 1234567, 2) },
        // Not a box: fewer than four parts, or not text.
        { QVariant(QStringLiteral("10,20,110")), false, {} },
        { QVariant(QStringLiteral("")), false, {} },
        { QVariant(QRectF(1, 2, 3, 4)), false, {} },
        { QVariant::fromValue(QJsonValue(5.0)), false, {} },
    };
    for (const auto &c : cases) {
        RecordingStore store;
        // A known box of 1 by 1 at (7, 7) is set first, so that a refused write can be told from
        // one that resets the box.
        store.setParameters("BoundingBox", QStringLiteral("7,7,8,8"));
        // Setting the starting box notifies too; clearing the list leaves only what the write
        // under test causes.
        store.notifications.clear();
        store.setParameters("BoundingBox", c.value);
        const QRectF expected = c.accepted ? c.box : QRectF(7, 7, 1, 1);
        EXPECT_EQ(store.getParameters("BoundingBox").toRectF(), expected)
            << c.value.toString().toStdString();
        // An accepted box notifies exactly once, with true.
        EXPECT_EQ(store.notifications, c.accepted ? QList<bool> { true } : QList<bool> {});
    }
}

TEST(ItemParameters, AngleTexts)
{
    const struct
    {
        QVariant value;
        float angle;
    } cases[] = {
        { QVariant(QStringLiteral("1.5708")), 1.5708f },
        { json(QStringLiteral("-0.25")), -0.25f },
        { QVariant(0.5), 0.5f },
        { QVariant(QStringLiteral("junk")), 0.0f },
        { QVariant(3.14159265358979), 3.14159265358979f },
    };
    for (const auto &c : cases) {
        RecordingStore store;
        store.setParameters("Angle", c.value);
        // Exact comparison works here because the expected values are floats too: the double
        // 3.14159265358979 is narrowed to the same float as the literal.
        EXPECT_EQ(store.getParameters("Angle").toFloat(), c.angle);
    }
}

// Flags take "1" and "true" as text; the cover takes only "true".
TEST(ItemParameters, BooleanTextRuleAgainstCoverRule)
{
    // QVariant::toBool() would take "yes" and "TRUE" as true, so the store needs its own text
    // rule. The rows with "1" separate the two rules: a flag turns on, the cover stays off.
    // Numbers and real booleans act alike for both.
    const struct
    {
        QVariant value;
        bool flag;
        bool cover;
    } cases[] = {
        { QVariant(QStringLiteral("true")), true, true },
        { QVariant(QStringLiteral("1")), true, false },
        { QVariant(QStringLiteral("TRUE")), false, false },
        { QVariant(QStringLiteral("True")), false, false },
        { QVariant(QStringLiteral("0")), false, false },
        { QVariant(QStringLiteral("yes")), false, false },
        { json(QStringLiteral("1")), true, false },
        { json(QStringLiteral("true")), true, true },
        { QVariant(1), true, true },
        { QVariant(true), true, true },
        { QVariant(0), false, false },
    };
    for (const auto &c : cases) {
        const std::string label = c.value.toString().toStdString();
        VxPrimitiveItem item("ID_ITEM_STROKE");
        for (const char *key : { "LockIn", "InfiniteClone", "Editable" }) {
            // The opposite value goes in first, so the second write has to change something;
            // otherwise a row that expects the default would pass even if the write were ignored.
            item.setParameters(key, !c.flag);
            item.setParameters(key, c.value);
        }
        EXPECT_EQ(item.getParameters("LockIn").toBool(), c.flag) << label;
        EXPECT_EQ(item.getParameters("InfiniteClone").toBool(), c.flag) << label;
        EXPECT_EQ(item.isEditable(), c.flag) << label;
        item.setParameters("Visible", c.value);
        EXPECT_EQ(item.getParameters("Visible").toBool(), c.flag) << label;
        // "CoverLayer" and "ID_ITEM_COVER_LAYER" reach the same cover state: it is written under
        // one key here and read under the other.
        item.setParameters("CoverLayer", c.value);
        EXPECT_EQ(item.getParameters("ID_ITEM_COVER_LAYER").toBool(), c.cover) << label;
        item.setParameters("ID_ITEM_COVER_LAYER", !c.cover);
        item.setParameters("ID_ITEM_COVER_LAYER", c.value);
        EXPECT_EQ(item.isCoverOn(), c.cover) << label;
    }
}

TEST(ItemParameters, FlipFlagsShapeTheFlipMatrix)
{
    RecordingStore store;
    store.setParameters("HorizonFlip", QStringLiteral("1"));
    // The point is mirrored about the given centre (10, 5): x becomes 2 * 10 - 12 = 8 and y stays
    // 6. With the vertical flip added, y becomes 2 * 5 - 6 = 4.
    EXPECT_EQ(store.flipMatrix(QPointF(10, 5)).map(QPointF(12, 6)), QPointF(8, 6));
    store.setParameters("VerticalFlip", QStringLiteral("true"));
    EXPECT_EQ(store.flipMatrix(QPointF(10, 5)).map(QPointF(12, 6)), QPointF(8, 4));
    // "True" is not an accepted spelling, so it turns the horizontal flip off; the vertical flip
    // is independent and stays on.
    store.setParameters("HorizonFlip", QStringLiteral("True"));
    EXPECT_EQ(store.flipMatrix(QPointF(10, 5)).map(QPointF(12, 6)), QPointF(12, 4));
}

TEST(ItemParameters, Permissions)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    EXPECT_TRUE(item.permission("AllowSelectMore"));
    EXPECT_TRUE(item.permission("AllowDirectMove"));
    EXPECT_TRUE(item.permission("AllowSelect"));
    // A name the item has no rule for is allowed, not refused, as "anything" shows.
    for (const char *name : { "AllowCopy", "AllowCut", "AllowDelete", "anything" })
        EXPECT_TRUE(item.permission(name)) << name;

    // Each state is switched on alone and back off before the next, so every refusal can be traced
    // to one parameter. Locking stops moving and multiple selection but still lets the item be
    // selected.
    item.setParameters("LockIn", true);
    EXPECT_FALSE(item.permission("AllowDirectMove"));
    EXPECT_FALSE(item.permission("AllowSelectMore"));
    EXPECT_TRUE(item.permission("AllowSelect"));
    item.setParameters("LockIn", false);

    item.setParameters("InfiniteClone", true);
    EXPECT_FALSE(item.permission("AllowSelectMore"));
    EXPECT_TRUE(item.permission("AllowDirectMove"));
    item.setParameters("InfiniteClone", false);

    item.setParameters("Visible", false);
    EXPECT_FALSE(item.permission("AllowSelectMore"));
    item.setParameters("Visible", true);

    item.setParameters("Delete", true);
    EXPECT_FALSE(item.permission("AllowSelect"));
    item.setParameters("Delete", false);

    // Names are case-sensitive; unknown names change nothing.
    item.setPermission("allowselect", false);
    EXPECT_TRUE(item.permission("AllowSelect"));
    // All parameters are back at their permissive values here, so these refusals come from the
    // stored permissions alone. An action thus needs both its stored permission and a fitting item
    // state.
    item.setPermission("AllowSelect", false);
    item.setPermission("AllowDirectMove", false);
    item.setPermission("AllowSelectMore", false);
    EXPECT_FALSE(item.permission("AllowSelect"));
    EXPECT_FALSE(item.permission("AllowDirectMove"));
    EXPECT_FALSE(item.permission("AllowSelectMore"));
}

TEST(ItemParameters, HandleSets)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    // Locking swaps the whole set for the single handle 0, which an unlocked item does not offer.
    // Code that relies on handle numbers must keep the two sets apart.
    EXPECT_EQ(item.handleSet(), (QSet<int> { 1, 2, 4, 5, 6, 7, 8, 9 }));
    item.setParameters("LockIn", QStringLiteral("1"));
    EXPECT_EQ(item.handleSet(), QSet<int> { 0 });
}

TEST(ItemParameters, CopiesResetWhatTheyMust)
{
    VxPrimitiveItem source("ID_ITEM_STROKE");
    // The values differ from the defaults, such as Width 6 against 2 and convertToImage false
    // against true, so that a copied value can be told from one that was reset.
    source.setParameters("ID", "source-id");
    source.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    source.setParameters("Angle", 0.5);
    source.setParameters("Width", 6);
    source.setParameters("LockIn", true);
    source.setParameters("InfiniteClone", true);
    source.setParameters("State", 1);
    source.setParameters("HorizonFlip", true);
    source.setParameters("Editable", false);
    source.setParameters("convertToImage", false);
    source.setParameters("isDrawChildBoundingBox", true);
    source.setParameters("isPickedHyperplayItem", true);
    source.setParameters("InteractiveType", "url");
    source.setParameters("isLink", true);
    source.setParameters("showName", "Pen 1");
    source.setParameters("SaveCurrentBoundingBox", QVariant());
    source.setPermission("AllowSelect", false);
    source.setScaleEqual(true);

    // The caller owns what clone() returns.
    std::unique_ptr<VxPrimitiveItem> copy(source.clone());
    // The copy gets an ID of its own: neither the source's nor an empty one.
    EXPECT_NE(copy->getParameters("ID").toString(), "source-id");
    EXPECT_FALSE(copy->getParameters("ID").toString().isEmpty());
    EXPECT_EQ(copy->getParameters("State").toInt(), 0);
    EXPECT_FALSE(copy->getParameters("InfiniteClone").toBool());
    EXPECT_TRUE(copy->getParameters("LockIn").toBool());
    EXPECT_EQ(copy->getParameters("Type").toString(), "ID_ITEM_STROKE");
    EXPECT_EQ(copy->getParameters("Angle").toFloat(), 0.5f);
    EXPECT_EQ(copy->boundingBox(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(copy->getParameters("Width").toFloat(), 6.0f);
    EXPECT_FALSE(copy->isEditable());
    EXPECT_FALSE(copy->getParameters("convertToImage").toBool());
    EXPECT_FALSE(copy->permission("AllowSelect"));
    // The -1 is the horizontal mirror factor, so the copy has kept HorizonFlip. The centre passed
    // in affects only the shift, not this factor.
    EXPECT_EQ(copy->flipMatrix(QPointF()).m11(), -1.0);
    EXPECT_EQ(copy->graphicsMatrix(), source.graphicsMatrix());
    // Kept at their defaults.
    EXPECT_FALSE(copy->getParameters("isDrawChildBoundingBox").toBool());
    EXPECT_FALSE(copy->getParameters("isPickedHyperplayItem").toBool());
    EXPECT_TRUE(copy->getParameters("InteractiveType").toString().isEmpty());
    EXPECT_FALSE(copy->getParameters("isLink").toBool());
    EXPECT_TRUE(copy->getParameters("showName").toString().isEmpty());
    EXPECT_FALSE(copy->isScaleEqual());
}

TEST(ItemParameters, MetaObjectAnswersItsThreeNames)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    QObject *object = &item;
    EXPECT_EQ(object->qt_metacast("VxPrimitiveItem"), static_cast<void *>(&item));
    // With several base classes, a base part may lie at another address than the item itself. The
    // cast to the base must come before the cast to void, because qt_metacast() returns a bare
    // address that callers use without further adjustment.
    EXPECT_EQ(object->qt_metacast("VxPrimitiveItemImpl"),
        static_cast<void *>(static_cast<VxPrimitiveItemImpl *>(&item)));
    EXPECT_EQ(object->qt_metacast("VxCoverLayer"),
        static_cast<void *>(static_cast<VxCoverLayer *>(&item)));
    EXPECT_EQ(object->qt_metacast("Unrelated"), nullptr);
}

TEST(ItemParameters, ItemKeysOfTheBase)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    EXPECT_TRUE(item.getParameters("CanScaleWhenSlave").toBool());
    EXPECT_FALSE(item.getParameters("isSupportCoverlayer").toBool());
    EXPECT_FALSE(item.getParameters("PaintInThumbnail").toBool());
    item.setParameters("showName", "Pen 3");
    EXPECT_EQ(item.getParameters("showName").toString(), "Pen 3");
    // This key sets the opacity the item is drawn with; "Opacity" in the store is a separate,
    // read-only value.
    item.setParameters("itemOpacity", 0.25);
    EXPECT_DOUBLE_EQ(item.opacity(), 0.25);
    EXPECT_EQ(item.minimumSize(), QSize(9, 9));
    // The base item ignores both setters and keeps its fixed limits.
    item.setMinimumSize(QSize(50, 50));
    item.setMaximumSize(QSize(60, 60));
    EXPECT_EQ(item.minimumSize(), QSize(9, 9));
    EXPECT_EQ(item.maximumSize(), QSize(5000, 5000));
    item.setParameters("Width", 4);
    item.setParameters("BoundingBox", QStringLiteral("0,0,10,10"));
    // The box grows by the full stroke width on every side: 0 - 4 = -4 for the origin and 10 + 2 *
    // 4 = 18 for the size.
    EXPECT_EQ(item.boundingRect(), QRectF(-4, -4, 18, 18));
}

TEST(ItemParameters, LinkIconToolTipIsCut)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("InteractiveType", "url");
    // 26 letters and 5 digits make 31 characters, one more than the tool tip shows before it is
    // cut to 30 and given three dots.
    const QString thirtyOne = QStringLiteral("abcdefghijklmnopqrstuvwxyz01234");
    item.setParameters("InteractiveValue", thirtyOne);
    ASSERT_NE(item.linkIcon(), nullptr);
    EXPECT_EQ(item.linkIcon()->toolTip(), thirtyOne.left(30) + "...");
    // The icon sits at the bottom left corner of the box "0,0,100,50".
    EXPECT_EQ(item.linkIcon()->pos(), QPointF(0, 50));
    EXPECT_TRUE(item.linkIcon()->flags() & QGraphicsItem::ItemIgnoresTransformations);
    item.setParameters("InteractiveValue", QStringLiteral("short"));
    EXPECT_EQ(item.linkIcon()->toolTip(), "short");
    // An empty value hides and disables the icon but does not delete it, so linkIcon() can still
    // be used afterwards.
    item.setParameters("InteractiveValue", QString());
    EXPECT_FALSE(item.linkIcon()->isVisible());
    EXPECT_FALSE(item.linkIcon()->isEnabled());
}
