/*
 * A recursive-descent reader that turns JSON text into a tree of QVariants. parseJson raises the
 * caller's success flag and makes one reader over the text; parseValue peeks at the next token and
 * hands over to the method for that kind of value, and objects and arrays come back to parseValue
 * for what they hold. All of them share the one position index_, which lookAhead puts back after
 * its peek. The first failure clears the success flag, and objects and arrays test it after each
 * nested read, so a failure deep inside ends the whole read.
 */
#include "JsonReader.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// Strings and numbers are recognised by their first character alone. TokenNone stands both for the
// end of the text and for a character that starts no token.
enum Token {
    TokenNone = 0,
    TokenCurlyOpen = 1,
    TokenCurlyClose = 2,
    TokenSquaredOpen = 3,
    TokenSquaredClose = 4,
    TokenColon = 5,
    TokenComma = 6,
    TokenString = 7,
    TokenNumber = 8,
    TokenTrue = 9,
    TokenFalse = 10,
    TokenNull = 11,
};

// One pass over the text with a single position; failures set success and unwind, each level
// returning its empty value.
class JsonReader
{
public:
    // Keeps references to both arguments, so they must outlive the reader. The flag is only ever
    // cleared here; the caller sets it to true first.
    JsonReader(const QString &text, bool &success)
        : text_(text)
        , success_(success)
    { }

    // Peeks without consuming, because the method chosen reads its value from the first character
    // on. The three words have no method of their own and are consumed here. A closing bracket, a
    // colon, a comma or the end of the text where a value must stand fails.
    QVariant parseValue()
    {
        switch (lookAhead()) {
        case TokenString:
            return parseString();
        case TokenNumber:
            return parseNumber();
        case TokenCurlyOpen:
            return parseObject();
        case TokenSquaredOpen:
            return parseArray();
        case TokenTrue:
            nextToken();
            return QVariant(true);
        case TokenFalse:
            nextToken();
            return QVariant(false);
        case TokenNull:
            nextToken();
            return QVariant();
        default:
            return fail();
        }
    }

private:
    // The invalid QVariant returned is also what a JSON null gives, so callers must test success_
    // and not the value.
    QVariant fail()
    {
        success_ = false;
        return QVariant();
    }

    void skipWhitespace()
    {
        while (index_ < text_.size()) {
            const QChar c = text_[index_];
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
                && c != QLatin1Char('\r'))
                break;
            ++index_;
        }
    }

    // The length test comes first, so "tru" at the end of the text is no match. Only the prefix is
    // compared: "trueish" matches and leaves "ish" unread.
    bool remainsWord(const char *word, int length) const
    {
        return text_.size() - index_ >= length
            && text_.midRef(index_, length) == QLatin1String(word, length);
    }

    // Consumes a bracket, colon, comma or word whole, but only the first character of a string or
    // number. Those two are therefore read after a lookAhead, not after a nextToken.
    int nextToken()
    {
        skipWhitespace();
        if (index_ >= text_.size())
            return TokenNone;
        // A character outside Latin-1 becomes 0 here and ends in the default case.
        const char c = text_[index_].toLatin1();
        ++index_;
        switch (c) {
        case '{':
            return TokenCurlyOpen;
        case '}':
            return TokenCurlyClose;
        case '[':
            return TokenSquaredOpen;
        case ']':
            return TokenSquaredClose;
        case ':':
            return TokenColon;
        case ',':
            return TokenComma;
        case '"':
            return TokenString;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return TokenNumber;
        default:
            break;
        }
        // The words are compared from their first letter, so the step past it is taken back.
        --index_;
        if (remainsWord("true", 4)) {
            index_ += 4;
            return TokenTrue;
        }
        if (remainsWord("false", 5)) {
            index_ += 5;
            return TokenFalse;
        }
        if (remainsWord("null", 4)) {
            index_ += 4;
            return TokenNull;
        }
        return TokenNone;
    }

    // Restores the position from before the whitespace too, which is why parseString and
    // parseNumber skip it again.
    int lookAhead()
    {
        const int saved = index_;
        const int token = nextToken();
        index_ = saved;
        return token;
    }

    QVariant parseObject()
    {
        nextToken();
        // With a limit of 512 the 512th open level is still read and the 513th fails. The count is
        // not lowered on failure, as nothing more is read then.
        if (++depth_ > kMaxJsonDepth) {
            fail();
            return QVariantMap();
        }
        QVariantMap map;
        for (;;) {
            const int token = lookAhead();
            if (token == TokenNone) {
                fail();
                return QVariantMap();
            }
            if (token == TokenComma) {
                nextToken();
                continue;
            }
            if (token == TokenCurlyClose) {
                nextToken();
                --depth_;
                return map;
            }
            const QString key = parseString().toString();
            if (!success_)
                return QVariantMap();
            if (nextToken() != TokenColon) {
                fail();
                return QVariantMap();
            }
            const QVariant value = parseValue();
            if (!success_)
                return QVariantMap();
            // A key that occurs twice keeps its last value.
            map[key] = value;
        }
    }

    QVariant parseArray()
    {
        nextToken();
        if (++depth_ > kMaxJsonDepth) {
            fail();
            return QVariantList();
        }
        QVariantList list;
        for (;;) {
            const int token = lookAhead();
            if (token == TokenNone) {
                fail();
                return QVariantList();
            }
            if (token == TokenComma) {
                nextToken();
                continue;
            }
            if (token == TokenSquaredClose) {
                nextToken();
                --depth_;
                return list;
            }
            const QVariant value = parseValue();
            if (!success_)
                return QVariantList();
            // A null is appended as an invalid QVariant, so the elements after it keep their
            // places.
            list.append(value);
        }
    }

    // Collects characters up to the next quote that has no backslash before it; a text that ends
    // earlier fails. Raw line breaks inside the quotes are kept as they are.
    QVariant parseString()
    {
        skipWhitespace();
        ++index_; // the opening quote, taken as it comes
        QString s;
        for (;;) {
            if (index_ >= text_.size())
                return fail();
            const QChar c = text_[index_++];
            if (c == QLatin1Char('"'))
                return s;
            if (c != QLatin1Char('\\')) {
                s.append(c);
                continue;
            }
            if (index_ >= text_.size())
                return fail();
            const QChar escaped = text_[index_++];
            switch (escaped.toLatin1()) {
            case '"':
            case '\\':
            case '/':
                s.append(escaped);
                break;
            case 'b':
                s.append(QChar(8));
                break;
            case 'f':
                s.append(QChar(12));
                break;
            case 'n':
                s.append(QChar(10));
                break;
            case 'r':
                s.append(QChar(13));
                break;
            case 't':
                s.append(QChar(9));
                break;
            case 'u': {
                if (text_.size() - index_ < 4)
                    return fail();
                // Four characters that are no hexadecimal number give U+0000.
                s.append(QChar(text_.midRef(index_, 4).toUShort(nullptr, 16)));
                index_ += 4;
                break;
            }
            default:
                break; // an unknown escape is dropped with its backslash
            }
        }
    }

    // Takes the whole run of characters a number can contain, then lets the run's look decide the
    // type.
    QVariant parseNumber()
    {
        skipWhitespace();
        static const QString numberChars = QStringLiteral("0123456789+-.eE");
        const int start = index_;
        while (index_ < text_.size() && numberChars.contains(text_[index_]))
            ++index_;
        const QStringRef run = text_.midRef(start, index_ - start);
        // Tested before the sign, so "-1e3" becomes the double -1000 and does not reach the
        // integer conversion.
        if (run.contains(QLatin1Char('.')) || run.contains(QLatin1Char('e'))
            || run.contains(QLatin1Char('E')))
            return QVariant(run.toDouble());
        if (run.startsWith(QLatin1Char('-')))
            return QVariant(run.toLongLong(nullptr, 10));
        return QVariant(run.toULongLong(nullptr, 10));
    }

    const QString &text_;
    bool &success_;
    // Next unread character.
    int index_ = 0;
    // Objects and arrays now open.
    int depth_ = 0;
};

} // namespace

// Only a null text returns early. An empty one goes to the reader, where the first peek finds
// TokenNone and fails.
QVariant parseJson(const QString &text, bool &success)
{
    success = true;
    if (text.isNull())
        return QVariant();
    JsonReader reader(text, success);
    return reader.parseValue();
}
