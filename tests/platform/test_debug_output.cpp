// The debug flag decides whether the program's own categories write debug lines; warnings stay,
// other categories are left to Qt, and QT_LOGGING_RULES wins over the flag.
#include "platform/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(kxDeepTest, "kestrix.test.deep")
Q_LOGGING_CATEGORY(kxForeignTest, "other.test")

} // namespace

TEST(DebugOutput, TheFlagSwitchesOnlyTheProgramsDebugLines)
{
    for (const bool on : { false, true, false }) {
        SCOPED_TRACE(on ? "on" : "off");
        kx::platform::setDebugOutput(on);
        for (const QLoggingCategory *category : { &kxApp(), &kxPlatform(), &kxFfmpeg(),
                 &kxLiveView(), &kxPlayback(), &kxDeepTest() }) {
            SCOPED_TRACE(category->categoryName());
            EXPECT_EQ(category->isDebugEnabled(), on);
            EXPECT_TRUE(category->isInfoEnabled());
            EXPECT_TRUE(category->isWarningEnabled());
            EXPECT_TRUE(category->isCriticalEnabled());
        }
        // Another library's category keeps Qt's default.
        EXPECT_TRUE(kxForeignTest().isDebugEnabled());
    }
    QLoggingCategory::setFilterRules(QString());
}

// The environment's rules are read as the application starts, so each case runs in a program of
// its own: a death test in the style that starts the test program afresh.
TEST(DebugOutputDeathTest, TheEnvironmentsRulesWinOverTheFlag)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char *rules; // QT_LOGGING_RULES, or null for none
        bool flag;
        bool debugLines;
    } cases[] = {
        { nullptr, false, false },
        { nullptr, true, true },
        { "kestrix.*.debug=true", false, true },
        { "kestrix.app.debug=true", false, true },
        { "kestrix.*.debug=false", true, false },
        { "other.*.debug=false", false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.rules ? c.rules : "no rules") + (c.flag ? ", flag on" : ""));
        if (c.rules)
            setenv("QT_LOGGING_RULES", c.rules, 1);
        else
            unsetenv("QT_LOGGING_RULES");
        // The program's start: the application reads the environment, then the flag is applied.
        const auto start = [flag = c.flag] {
            int argc = 1;
            char name[] = "debug-output";
            char *argv[] = { name, nullptr };
            QCoreApplication application(argc, argv);
            kx::platform::setDebugOutput(flag);
            std::_Exit(kxApp().isDebugEnabled() ? 10 : 11);
        };
        EXPECT_EXIT(start(), ::testing::ExitedWithCode(c.debugLines ? 10 : 11), "");
    }
    unsetenv("QT_LOGGING_RULES");
}
