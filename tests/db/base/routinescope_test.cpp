/*
 * Checks the chain of routine names and call lines that RoutineScope keeps while functions run. A
 * scope adds its level when constructed and takes it away when destroyed, and chain returns the
 * levels innermost first. A routine that passes on its caller's place also makes a caller without
 * a scope visible.
 */
#include "db/base/routinescope.h"

#include <gtest/gtest.h>

namespace {

using db::RoutineScope;

// The default argument is evaluated where callInner is called, so at names the caller, while the
// here() in the body names this function.
int callInner(db::Where at = db::Where::here())
{
    RoutineScope scope("TESTCLASS:INNER", at, db::Where::here());
    return static_cast<int>(RoutineScope::chain().size());
}

struct Outer {
    std::vector<db::RoutineLevel> levels;
    int callLine = 0;
    void run()
    {
        RoutineScope scope("OUTER:RUN");
        // This line must stay directly above the call, since the expected line number is counted
        // from it.
        callLine = __LINE__ + 1;
        levels = record();
    }
    std::vector<db::RoutineLevel> record(db::Where at = db::Where::here())
    {
        RoutineScope scope("OUTER:RECORD", at, db::Where::here());
        return RoutineScope::chain();
    }
};

// Has no scope of its own; its level can come only from the place that record receives as its
// default argument.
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
    // At least two, because levels of outer callers may follow.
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
    EXPECT_EQ(levels[1].name, "ROUTINESCOPE_TEST:RUN");
    EXPECT_EQ(levels[1].line, caller.callLine);
}

TEST(RoutineScope, LevelsArePoppedOnLeaving)
{
    const std::size_t before = RoutineScope::chain().size();
    // The test body has no scope, so it is added as a level along with the inner routine: two more
    // than before.
    EXPECT_EQ(callInner(), static_cast<int>(before) + 2);  // the test body and the inner routine
    EXPECT_EQ(RoutineScope::chain().size(), before);
}

TEST(RoutineScope, UnregisteredRoutinesAreNamedAfterTheirFileAndFunction)
{
    struct Case {
        const char* file;
        const char* function;
        const char* name;
    };
    // The name is the file name without folder and extension, a colon and the function, all in
    // capitals. Both kinds of slash end a folder.
    const Case cases[] = {
        {"/src/db/master/dbkunden.cpp", "Suchen", "DBKUNDEN:SUCHEN"},
        {"orders/auf_ruri.cpp", "Buchen", "AUF_RURI:BUCHEN"},
        {"C:\\src\\dtakunden.cpp", "PSHENDE", "DTAKUNDEN:PSHENDE"},
        {"main.cpp", "main", "MAIN:MAIN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoutineScope::nameOf(db::Where{c.file, c.function, 1}), c.name) << c.file;
}
