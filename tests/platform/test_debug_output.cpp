// The debug flag decides whether the program's own categories write debug lines; warnings stay,
// other categories are left to Qt, and QT_LOGGING_RULES wins over the flag.
#include "platform/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(kxDeepTest, "kestrix.test.deep")
Q_LOGGING_CATEGORY(kxForeignTest, "other.test")

// Each case runs in a program of its own, started afresh (the death tests' "threadsafe" style):
// Qt reads the environment's rules once, as the application starts, and the caller's own
// QT_LOGGING_RULES must not decide the outcome.
void runStarted(const char *rules, const std::function<int()> &body, int expected)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (rules)
        setenv("QT_LOGGING_RULES", rules, 1);
    else
        unsetenv("QT_LOGGING_RULES");
    unsetenv("QT_LOGGING_CONF");
    const auto start = [&body] {
        int argc = 1;
        char name[] = "debug-output";
        char *argv[] = { name, nullptr };
        QCoreApplication application(argc, argv);
        std::_Exit(body());
    };
    EXPECT_EXIT(start(), ::testing::ExitedWithCode(expected), "");
}

} // namespace

TEST(DebugOutputDeathTest, TheFlagSwitchesOnlyTheProgramsDebugLines)
{
    for (const bool on : { false, true }) {
        SCOPED_TRACE(on ? "on" : "off");
        runStarted(
            nullptr,
            [on] {
                // Every switch is applied in turn; the last one counts.
                kx::platform::setDebugOutput(!on);
                kx::platform::setDebugOutput(on);
                int wrong = 0;
                for (const QLoggingCategory *category : { &kxApp(), &kxPlatform(), &kxFfmpeg(),
                         &kxLiveView(), &kxPlayback(), &kxDeepTest() }) {
                    wrong += category->isDebugEnabled() != on;
                    wrong += !category->isInfoEnabled() + !category->isWarningEnabled()
                        + !category->isCriticalEnabled();
                }
                // Another library's category keeps Qt's default.
                wrong += !kxForeignTest().isDebugEnabled();
                return wrong == 0 ? 10 : 11;
            },
            10);
    }
}

TEST(DebugOutputDeathTest, TheEnvironmentsRulesWinOverTheFlag)
{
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
        runStarted(
            c.rules,
            [flag = c.flag] {
                kx::platform::setDebugOutput(flag);
                return kxApp().isDebugEnabled() ? 10 : 11;
            },
            c.debugLines ? 10 : 11);
    }
    unsetenv("QT_LOGGING_RULES");
}
