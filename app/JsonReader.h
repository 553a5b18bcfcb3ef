#pragma once

#include <QString>
#include <QVariant>

// Objects and arrays nested deeper than this make parseJson fail: a reply from the network must not
// be able to exhaust the stack.
constexpr int kMaxJsonDepth = 512;

// Reads the first JSON value of text into a QVariant tree: objects become QVariantMap, arrays
// QVariantList, strings QString, numbers double (with '.', 'e' or 'E'), qlonglong (with a leading
// '-') or qulonglong, true/false bool and null an invalid QVariant. Text after that value is
// ignored. The reader is lenient: commas in arrays and objects are optional and may repeat.
//
// success is set to true, and to false on malformed text, in which case the result is the empty
// value of what was being read. A null text succeeds with an invalid QVariant; an empty one fails.
QVariant parseJson(const QString &text, bool &success);

// The same, for callers that pass the flag by pointer (which may be null).
inline QVariant parseJson(const QString &text, bool *success)
{
    bool ok = true;
    QVariant value = parseJson(text, ok);
    if (success)
        *success = ok;
    return value;
}
