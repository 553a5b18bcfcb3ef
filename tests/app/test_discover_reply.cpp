// The discovery object's values as the record's texts: whole numbers in decimal, every other
// value as Qt writes it, including numbers past what a 64-bit integer holds.
#include "netcam/DiscoverReply.h"

#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(DiscoverReply, ValuesBecomeTheRecordsTexts)
{
    const struct
    {
        QVariant value;
        QByteArray text;
    } cases[] = {
        { 8557.0, "8557" },
        { -3.0, "-3" },
        { 29.97, "29.97" },
        { QStringLiteral("1920"), "1920" },
        { 9007199254740992.0, "9007199254740992" },
        // Past a 64-bit integer: no conversion, Qt's own text.
        { 1e300, "1e+300" },
        { -1e19, "-1e+19" },
        { 9223372036854775808.0, "9223372036854776000" },
        { std::numeric_limits<double>::infinity(), "inf" },
        { QVariant(), "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(discoverValueText(c.value), c.text) << c.value.toString().toStdString();
    EXPECT_FALSE(discoverValueText(std::nan("")).isEmpty());

    // A record from an object with such numbers: each field cut to its width and terminated.
    DiscoverInfo record;
    parseDiscoverReply(QVariantMap { { QStringLiteral("rtsport"), 1e300 },
                           { QStringLiteral("vidresw"), 1920.0 },
                           { QStringLiteral("devname"), QString(300, QLatin1Char('n')) } },
        &record);
    EXPECT_STREQ(record.rtsport, "1e+300");
    EXPECT_STREQ(record.vidresw, "1920");
    EXPECT_EQ(DiscoverInfo::text(record.devname), QByteArray(255, 'n'));
}
