#include "db/base/routinescope.h"

#include <gtest/gtest.h>

namespace {

using db::RoutineScope;

int callInner(std::source_location at = std::source_location::current())
{
    RoutineScope scope("TESTCLASS:INNER", at, std::source_location::current());
    return static_cast<int>(RoutineScope::chain().size());
}

struct Outer {
    std::vector<db::RoutineLevel> levels;
    int callLine = 0;
    void run()
    {
        RoutineScope scope("OUTER:RUN");
        callLine = __LINE__ + 1;
        levels = record();
    }
    std::vector<db::RoutineLevel> record(std::source_location at = std::source_location::current())
    {
        RoutineScope scope("OUTER:RECORD", at, std::source_location::current());
        return RoutineScope::chain();
    }
};

struct Unregistered {
    int callLine = 0;
    std::vector<db::RoutineLevel> run()
    {
        callLine = __LINE__ + 1;
        return Outer().record();
    }
};

} // namespace

TEST(RoutineScope, RegisteredLevelsInnermostFirstWithCallLines)
{
    Outer outer;
    outer.run();
    ASSERT_GE(outer.levels.size(), 2u);
    EXPECT_EQ(outer.levels[0].name, "OUTER:RECORD");
    EXPECT_EQ(outer.levels[1].name, "OUTER:RUN");
    EXPECT_EQ(outer.levels[1].line, outer.callLine);
}

TEST(RoutineScope, UnregisteredCallerGetsALevelNamedAfterItsFunction)
{
    Unregistered caller;
    const auto levels = caller.run();
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(levels[0].name, "OUTER:RECORD");
    EXPECT_EQ(levels[1].name, "UNREGISTERED:RUN");
    EXPECT_EQ(levels[1].line, caller.callLine);
}

TEST(RoutineScope, LevelsArePoppedOnLeaving)
{
    const std::size_t before = RoutineScope::chain().size();
    EXPECT_EQ(callInner(), static_cast<int>(before) + 2);  // the test body and the inner routine
    EXPECT_EQ(RoutineScope::chain().size(), before);
}

TEST(RoutineScope, NamesOfFunctions)
{
    struct Case {
        const char* pretty;
        const char* name;
    };
    const Case cases[] = {
        {"bool dbkunden::Suchen(const QString&)", "DBKUNDEN:SUCHEN"},
        {"void telv::orders::AUF_RURI::Buchen(int)", "AUF_RURI:BUCHEN"},
        {"int main(int, char**)", "MAIN"},
        {"std::vector<int> Foo<int>::bar(std::map<int, int>)", "FOO:BAR"},
        {"virtual void RetryTest_Yes_Test::TestBody()", "RETRYTEST_YES_TEST:TESTBODY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoutineScope::nameOfFunction(c.pretty), c.name) << c.pretty;
}
