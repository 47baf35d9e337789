/*
 * Checks the text of a log entry built from a fixed time and a hand-made call stack, innermost
 * level first.
 */
#include "db/base/error_app.h"

#include <gtest/gtest.h>

namespace {

std::vector<db::RoutineLevel> levels(int count, bool withStart = false)
{
    std::vector<db::RoutineLevel> result;
    for (int i = 1; i <= count; ++i)
        result.push_back({"R" + std::to_string(i), i * 10});
    // START goes in third place, so only R1 and R2 precede it; count must be at least 2.
    if (withStart)
        result.insert(result.begin() + 2, db::RoutineLevel{"START", 5});
    return result;
}

const QDateTime kWhen(QDate(2026, 3, 4), QTime(7, 8, 9));

} // namespace

TEST(ErrorLogEntry, DateTimeThenLevelsFromTheInnermost)
{
    EXPECT_EQ(db::errorLogEntry(kWhen, {{"DBGRUNDSERVER:NOCHMALVERSUCHEN", 12}, {"DBGRUNDSERVER:RLOCK", 34}}),
              QStringLiteral("04.03.2026-07:08:09, DBGRUNDSERVER:NOCHMALVERSUCHEN:12, DBGRUNDSERVER:RLOCK:34"));
}

TEST(ErrorLogEntry, AtMostElevenLevels)
{
    const QString entry = db::errorLogEntry(kWhen, levels(15));
    EXPECT_TRUE(entry.endsWith(QStringLiteral(", R11:110"))) << entry.toStdString();
}

TEST(ErrorLogEntry, StopsBeforeStart)
{
    EXPECT_EQ(db::errorLogEntry(kWhen, levels(5, true)), QStringLiteral("04.03.2026-07:08:09, R1:10, R2:20"));
}
