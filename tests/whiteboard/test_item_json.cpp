// The flat JSON form: byte-exact number and flag texts, and reading an item back.
#include "WhiteboardTestItems.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Turns items into JSON text and back, and compares the results as whole strings, so a changed
// digit, flag form or key shows up. Values go in through setParameters or fromJSONObj and come out
// through toJSONObj. The later tests feed wrong types, wrong number counts and non-finite numbers
// and expect the item to stay as it was. Matrices are compared separately, because the JSON form
// does not contain them.
QString compact(const QJsonObject &json)
{
    // QJsonObject keeps its keys sorted and the compact form adds no spaces, so equal objects give
    // equal text.
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

QJsonObject jsonOf(VxPrimitiveItem &item)
{
    QJsonObject json;
    item.toJSONObj(json);
    return json;
}

} // namespace

TEST(ItemJson, TextsAreByteExact)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("ID", "1700000000002");
    item.setParameters("BoundingBox", QStringLiteral("0.5,0,1234567.5,2"));
    item.setParameters("Angle", QStringLiteral("1.5708"));
    item.setParameters("LockIn", true);
    item.setParameters("HorizonFlip", QStringLiteral("1"));
    item.setParameters("InteractiveType", "url");
    item.setParameters("Visible", false);

    // The forms differ by key: most flags are the texts "1" and "0", CoverLayer is "true" or
    // "false", and Visible is a JSON boolean that reads true although false was set above. Readers
    // of stored drawings depend on these exact forms. The box value 1234567.5 is cut to six
    // significant digits, 1.23457e+06.
    EXPECT_EQ(compact(jsonOf(item)),
        "{\"Angle\":\"1.5708\",\"BoundingBox\":\"0.5,0,1.23457e+06,2\",\"CoverLayer\":\"false\","
        "\"Editable\":\"1\",\"HorizonFlip\":\"1\",\"ID\":\"1700000000002\",\"InfiniteClone\":\"0\","
        "\"InteractiveType\":\"url\",\"InteractiveValue\":\"\",\"LockIn\":\"1\",\"Type\":"
        "\"ID_ITEM_STROKE\",\"VerticalFlip\":\"0\",\"Visible\":true}");
}

TEST(ItemJson, NumberTexts)
{
    // Numbers are written with six significant digits, and with an exponent of at least two digits
    // when very small or large: 3.14159265 becomes 3.14159, 1e6 becomes 1e+06 and -1e-7 becomes
    // -1e-07.
    const struct
    {
        const char *angle;
        const char *box;
        const char *angleText;
        const char *boxText;
    } cases[] = {
        { "0", "10,20,110.5,220", "0", "10,20,110.5,220" },
        { "3.14159265", "-0.25,-1e-7,1e6,123456789", "3.14159", "-0.25,-1e-07,1e+06,1.23457e+08" },
        { "-0.5", "0.1,0.2,0.3,0.4", "-0.5", "0.1,0.2,0.3,0.4" },
    };
    for (const auto &c : cases) {
        VxPrimitiveItem item("ID_ITEM_STROKE");
        item.setParameters("BoundingBox", QString::fromLatin1(c.box));
        item.setParameters("Angle", QString::fromLatin1(c.angle));
        const QJsonObject json = jsonOf(item);
        EXPECT_EQ(json.value("Angle").toString(), c.angleText);
        EXPECT_EQ(json.value("BoundingBox").toString(), c.boxText);
    }
}

TEST(ItemJson, WriterKeepsOtherKeys)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    QJsonObject json { { "Type", "old" }, { "Extra", 5 } };
    // Writes into an object that already has content: its own keys are replaced, and a key it does
    // not know, such as "Extra", stays.
    item.toJSONObj(json);
    EXPECT_EQ(json.value("Type").toString(), "ID_ITEM_STROKE");
    EXPECT_EQ(json.value("Extra").toInt(), 5);
}

TEST(ItemJson, ReadsBackIntoAnEqualItem)
{
    VxPrimitiveItem source("ID_ITEM_STROKE");
    source.setParameters("ID", "42");
    source.setParameters("BoundingBox", QStringLiteral("10,20,110.5,220"));
    // 0.75 is exact in binary and short in decimal, so it survives the trip through text and can
    // be compared exactly.
    source.setParameters("Angle", 0.75);
    source.setParameters("LockIn", true);
    source.setParameters("InfiniteClone", true);
    source.setParameters("VerticalFlip", true);
    source.setParameters("Editable", false);
    source.setParameters("CoverLayer", true);
    source.setParameters("InteractiveType", "url");
    source.setParameters("InteractiveValue", "https://example.invalid/");
    QJsonObject json = jsonOf(source);

    VxPrimitiveItem copy("ID_ITEM_STROKE");
    copy.fromJSONObj(json);
    // Comparing the whole text covers all written keys at once. The checks after it make sure that
    // the values also reached the item's getters and its geometry.
    EXPECT_EQ(compact(jsonOf(copy)), compact(json));
    EXPECT_EQ(copy.getParameters("ID").toString(), "42");
    EXPECT_TRUE(copy.getParameters("LockIn").toBool());
    EXPECT_TRUE(copy.getParameters("InfiniteClone").toBool());
    EXPECT_TRUE(copy.isCoverOn());
    EXPECT_EQ(copy.boundingBox(), source.boundingBox());
    EXPECT_EQ(copy.getParameters("Angle").toFloat(), float(QStringLiteral("0.75").toFloat()));
    // "Angle" sorts before "BoundingBox" and arrives while the box is still empty; the item is
    // turned once the box is read, so it shows as the source does.
    EXPECT_FALSE(copy.graphicsMatrix().isIdentity());
    EXPECT_EQ(copy.graphicsMatrix(), source.graphicsMatrix());
    EXPECT_EQ(sceneCorners(copy), sceneCorners(source));
}

TEST(ItemJson, KindComesFromTheConstructor)
{
    // Three entries the reader must pass over: a different kind, an unknown key, and a box given
    // as a number instead of text.
    QJsonObject json { { "Type", "ID_OTHER" }, { "Unknown", "x" }, { "BoundingBox", 5 } };
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("1,1,2,2"));
    item.fromJSONObj(json);
    EXPECT_EQ(item.getParameters("Type").toString(), "ID_ITEM_STROKE");
    // Box texts hold left, top, right and bottom, so "1,1,2,2" is a rectangle of width 1 and
    // height 1.
    EXPECT_EQ(item.boundingBox(), QRectF(1, 1, 1, 1));
}

TEST(ItemJson, MalformedTextsLeaveTheItemUnchanged)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("Matrix", QStringLiteral("1,0,0,1,10,20"));
    const QString before = compact(jsonOf(item));
    // Kept apart from the text, which has no matrix entry and would not reveal a change to it.
    const QMatrix matrixBefore = item.graphicsMatrix();
    // A box needs four numbers and a matrix six. One too few must reject the whole text, not set
    // the leading values.
    QJsonObject json { { "BoundingBox", "1,2,3" }, { "Matrix", "1,0,0,1,5" } };
    item.fromJSONObj(json);
    EXPECT_EQ(compact(jsonOf(item)), before);
    EXPECT_EQ(item.graphicsMatrix(), matrixBefore);
}

// "nan" and "inf" read as numbers: none may reach the item's box, angle or matrix.
TEST(ItemJson, NonFiniteNumbersLeaveTheItemUnchanged)
{
    // One bad number per case, in different positions, so a check of the first number alone would
    // not be enough.
    const QJsonObject cases[] = {
        { { "Angle", "nan" } },
        { { "Angle", "-inf" } },
        { { "BoundingBox", "nan,0,100,50" } },
        { { "BoundingBox", "0,0,inf,50" } },
        { { "Matrix", "1,0,0,1,nan,0" } },
        { { "Matrix", "inf,0,0,1,0,0" } },
    };
    for (const QJsonObject &bad : cases) {
        VxPrimitiveItem item("ID_ITEM_STROKE");
        // The item starts with a valid box, angle and matrix, so a value that was reset would show
        // as well as one that was overwritten.
        item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
        item.setParameters("Angle", QStringLiteral("30"));
        item.setParameters("Matrix", QStringLiteral("1,0,0,1,10,20"));
        const QString before = compact(jsonOf(item));
        const QMatrix matrixBefore = item.graphicsMatrix();
        QJsonObject json = bad;
        item.fromJSONObj(json);
        EXPECT_EQ(compact(jsonOf(item)), before) << compact(bad).toStdString();
        EXPECT_EQ(item.graphicsMatrix(), matrixBefore) << compact(bad).toStdString();
    }
}
