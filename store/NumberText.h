#pragma once

#include <QStringView>

// The conversions that turn a settings or command-line text into a number. Each reads the number
// at the start of the text and ignores what follows; a text that does not start with one gives 0.
// Values beyond the int range stop at INT_MAX (or INT_MIN).
namespace NumberText {

// Leading hexadecimal digits ("10" is 16, "1Az" is 26).
int leadingHex(QStringView text);

// Leading decimal digits, no sign ("12abc" is 12, "-3" is 0).
int leadingDecimal(QStringView text);

// An optional minus sign and leading decimal digits ("-3" is -3), as atoi reads them.
int leadingInt(QStringView text);

} // namespace NumberText
