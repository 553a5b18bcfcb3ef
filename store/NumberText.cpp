/*
 * Three thin entry points choose base and sign, and one shared loop collects digits up to the
 * first character that is none.
 */
#include "NumberText.h"

#include <climits>

namespace NumberText {
namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // 16 is below neither base, so a non-digit gives -1, as 'A' (10) does in base 10.
    int value = 16;
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        value = u - 'A' + 10;
    return value < base ? value : -1;
}

int leadingDigits(QStringView text, int base, bool allowMinus)
{
    int i = 0;
    bool negative = false;
    if (allowMinus && i < text.size() && text[i] == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            break;
        // Past INT_MAX the value stops growing while digits are still consumed, so long long
        // cannot overflow.
        if (value <= INT_MAX)
            value = value * base + digit;
    }
    // "-2147483648" arrives as 2147483648, above INT_MAX, and so gives exactly INT_MIN.
    if (negative)
        return value > INT_MAX ? INT_MIN : int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

} // namespace

int leadingHex(QStringView text)
{
    return leadingDigits(text, 16, false);
}

int leadingDecimal(QStringView text)
{
    return leadingDigits(text, 10, false);
}

int leadingInt(QStringView text)
{
    return leadingDigits(text, 10, true);
}

} // namespace NumberText
