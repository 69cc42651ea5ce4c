#include "app/CommandLineSwitches.h"

#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// The switches the main window does not show: "debug" counts only as argument 2.
TEST(CommandLineSwitchesTest, DebugOnlyAsSecondArgument) {
    const struct {
        QStringList arguments;
        bool debug;
    } cases[] = {
        {{"test", "debug"}, true},    {{"x", "debug", "gs"}, true}, {{"debug"}, false},
        {{"x", "y", "debug"}, false}, {{"x", "Debug"}, false},      {{"x", "debug "}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(app::CommandLineSwitches::parse(c.arguments).showLookupStatement, c.debug);
    }
}

TEST(CommandLineSwitchesTest, SwitchesCountOnlyInTheFirstThreeArguments) {
    const app::CommandLineSwitches fourth =
        app::CommandLineSwitches::parse({"x", "y", "z", "gs", "norfid", "test"});
    EXPECT_FALSE(fourth.review);
    EXPECT_TRUE(fourth.rfidAvailable);
    EXPECT_FALSE(fourth.useTestHost);

    const app::CommandLineSwitches all = app::CommandLineSwitches::parse({"test", "debug", "norfid"});
    EXPECT_TRUE(all.useTestHost);
    EXPECT_TRUE(all.showLookupStatement);
    EXPECT_FALSE(all.rfidAvailable);
}

} // namespace
