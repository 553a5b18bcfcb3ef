/*
 * Checks parseJson() against a table of texts, then its nesting limit and the form that takes a
 * pointer to the success flag. The reader is lenient about commas and ignores text after the first
 * value, and the table fixes that behaviour along with the errors. Results are compared by type as
 * well as value, through a recursive helper that descends into maps and lists. On failure the
 * returned type still matters: a broken object gives an empty map and a broken array an empty
 * list.
 */
#include "app/JsonReader.h"

#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// Makes the unsigned type explicit, because an integer without a minus sign is read as qulonglong.
QVariant ull(qulonglong v)
{
    return QVariant(v);
}

// Integers with a minus sign are read as qlonglong instead.
QVariant ll(qlonglong v)
{
    return QVariant(v);
}

// Success and value are separate columns because neither follows from the other: "null" succeeds
// with an invalid variant, and an unclosed object fails with a valid, empty map.
struct Case
{
    const char *name;
    QString text;
    bool success;
    QVariant expected; // compared by type and value
};

// QVariant's == converts between number types; the reader's choice of type matters to callers.
void expectSame(const QVariant &actual, const QVariant &expected, const char *name)
{
    // Without this check 5 as qlonglong would equal 5 as qulonglong. A failed ASSERT leaves only
    // the current call, so the outer levels go on with their other elements.
    ASSERT_EQ(actual.userType(), expected.userType())
        << name << ": " << actual.typeName() << " instead of " << expected.typeName();
    if (expected.userType() == QMetaType::QVariantMap) {
        const QVariantMap a = actual.toMap(), e = expected.toMap();
        // QVariantMap keeps its keys sorted, so the order of the keys in the text plays no part.
        ASSERT_EQ(a.keys(), e.keys()) << name;
        for (const QString &key : e.keys())
            expectSame(a.value(key), e.value(key), name);
    } else if (expected.userType() == QMetaType::QVariantList) {
        // The sizes must agree before the loop, which indexes both lists by the expected size.
        const QVariantList a = actual.toList(), e = expected.toList();
        ASSERT_EQ(a.size(), e.size()) << name;
        for (int i = 0; i < e.size(); ++i)
            expectSame(a[i], e[i], name);
    } else {
        EXPECT_EQ(actual, expected) << name;
    }
}

TEST(JsonReader, Table)
{
    const QVariant invalid;
    const QVariantMap emptyMap;
    const QVariantList emptyList;
    // The outermost value decides what a failure returns: the bad "x" deep inside
    // {"a":[1,{"b":x}]} gives an empty map, without the parts already read. A null QString
    // succeeds while an empty one fails. A fraction or an exponent makes a number a double, so 1e3
    // is 1000.0, and 18446744073709551615 is the largest value that qulonglong holds.
    const Case cases[] = {
        { "null text", QString(), true, invalid },
        { "empty text", QString(""), false, invalid },
        { "only whitespace", " \t\r\n", false, invalid },
        { "repeated key keeps the last", R"({"a":1,"a":2})", true,
            QVariantMap { { "a", ull(2) } } },
        { "extra commas", "[1,,2,]", true, QVariantList { ull(1), ull(2) } },
        { "no commas", "[1 2]", true, QVariantList { ull(1), ull(2) } },
        { "commas in objects", R"({,"a":1,,"b":true,})", true,
            QVariantMap { { "a", ull(1) }, { "b", true } } },
        { "key without colon", R"({"a" 1})", false, emptyMap },
        { "key that is no string", "{a:1}", false, emptyMap },
        { "unclosed object", R"({"a":1)", false, emptyMap },
        { "unclosed array", "[1,2", false, emptyList },
        { "wrong close", "[1}", false, emptyList },
        { "negative integer", "-5", true, ll(-5) },
        { "integer", "5", true, ull(5) },
        { "big integer", "18446744073709551615", true, ull(18446744073709551615ull) },
        { "fraction", "2.5", true, QVariant(2.5) },
        { "exponent", "1e3", true, QVariant(1000.0) },
        { "negative exponent", "-2.5E-1", true, QVariant(-0.25) },
        { "two minus signs", "--5", true, ll(0) },
        { "minus after a digit", "5-1", true, ull(0) },
        { "lone minus", "-", true, ll(0) },
        { "unknown escape dropped", R"("a\qb")", true, QString("ab") },
        { "unicode escape", R"("\u0041")", true, QString("A") },
        { "unicode escape too short", R"("\u00)", false, invalid },
        { "unicode escape no hex", R"("\uzzzz")", true, QString(QChar(0)) },
        { "surrogate pair", R"("\ud83d\ude00")", true, QString::fromUtf8("\xF0\x9F\x98\x80") },
        { "simple escapes", R"("\"\\\/\b\f\n\r\t")", true, QString("\"\\/\b\f\n\r\t") },
        { "unterminated string", R"("abc)", false, invalid },
        { "ends after backslash", R"("abc\)", false, invalid },
        { "text after the value ignored", "true false", true, true },
        { "second document ignored", R"({"k":"v"} {"x":1})", true, QVariantMap { { "k", "v" } } },
        { "false", " false", true, false },
        { "null", "null", true, invalid },
        { "too short for null", "nul", false, invalid },
        { "non-Latin-1 character", QString::fromUtf8("\xE2\x82\xAC"), false, invalid },
        { "non-ASCII inside a string", QString::fromUtf8("\"\xE6\x9D\xB1\""), true,
            QString::fromUtf8("\xE6\x9D\xB1") },
        { "nested",
            " {\"files\": [ {\"id\": 7, \"name\": \"a b.jpg\", \"shared\": null} ],\n"
            "   \"next\": \"tok\" } trailing",
            true,
            QVariantMap { { "files",
                              QVariantList { QVariantMap { { "id", ull(7) }, { "name", "a b.jpg" },
                                  { "shared", invalid } } } },
                { "next", "tok" } } },
        { "failure inside nested value", R"({"a":[1,{"b":x}]})", false, emptyMap },
    };
    for (const Case &c : cases) {
        bool success = !c.success; // the reader must set it either way
        const QVariant value = parseJson(c.text, success);
        EXPECT_EQ(success, c.success) << c.name;
        // The value is compared for failing texts as well, since their empty map or list is part
        // of the contract.
        expectSame(value, c.expected, c.name);
    }
}

TEST(JsonReader, NestingDepthIsCapped)
{
    // A depth of 2 gives "[[]]": balanced and valid, so only the depth can make it fail.
    const auto nestedArrays = [](int depth) { return QString(depth, '[') + QString(depth, ']'); };
    bool success = false;
    // The limit itself is still allowed; one level more, tested next, is not.
    QVariant value = parseJson(nestedArrays(kMaxJsonDepth), success);
    EXPECT_TRUE(success);
    EXPECT_EQ(value.userType(), QMetaType::QVariantList);

    value = parseJson(nestedArrays(kMaxJsonDepth + 1), success);
    EXPECT_FALSE(success);
    // Although the failure happens at the innermost level, the result has the type of the
    // outermost array and is empty.
    EXPECT_EQ(value.userType(), QMetaType::QVariantList);
    EXPECT_TRUE(value.toList().isEmpty());

    // Hostile replies: far deeper than any stack would take, objects and arrays mixed.
    QString deepObjects;
    // Even steps open an object and odd ones an array, giving {"k":[{"k":[ and so on for 200000
    // levels. The first is an object, hence the empty map expected below.
    for (int i = 0; i < 200000; ++i)
        deepObjects += (i % 2) ? QStringLiteral("[") : QStringLiteral("{\"k\":");
    value = parseJson(deepObjects, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(value.userType(), QMetaType::QVariantMap);
    EXPECT_TRUE(value.toMap().isEmpty());

    // The text is never closed, so it would fail anyway; what counts is that the call returns
    // instead of exhausting the stack.
    value = parseJson(QString(1000000, '['), success);
    EXPECT_FALSE(success);
}

TEST(JsonReader, PointerFlagForm)
{
    bool ok = false;
    // The array makes the pointer form return a list, with its flag set through the address.
    EXPECT_EQ(parseJson(QStringLiteral("[true]"), &ok), QVariant(QVariantList { true }));
    EXPECT_TRUE(ok);
    // A null pointer is accepted when the caller does not want the flag, and the failure still
    // returns a map.
    EXPECT_EQ(parseJson(QStringLiteral("{"), nullptr).userType(), QMetaType::QVariantMap);
}

} // namespace
