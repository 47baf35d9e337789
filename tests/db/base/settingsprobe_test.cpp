/*
 * Checks the start-up probe, which writes today's date into the settings record to find out
 * whether the data folder can be written. It adds the record when the table has none, waits while
 * another station holds it, and returns false when the lock is finally refused.
 */
#include "db/base/settingsprobe.h"

#include "db/base/dbsysdbf.h"
#include "system_fixture.h"

#include "util/global_store.h"

using platform::runtime::Date;

namespace {

class StartupProbe : public telv::test::SystemTableFixture {
protected:
    // A fixed day, so the stored date can be compared exactly.
    const Date m_today = Date::fromYmd(2024, 5, 17);
};

} // namespace

TEST_F(StartupProbe, PassesAndLeavesTodayInTheRecord)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    EXPECT_TRUE(SettingsProbe::run(m_today));
    dbSYSdbf settings;
    EXPECT_EQ(settings.S_D5.value(), m_today);
    EXPECT_EQ(settings.RECCOUNT(), 1u);
}

TEST_F(StartupProbe, ATableWithoutRecordGetsTheBlankRecordAndPasses)
{
    createFromSchema(dbSysDBF_VO::schema(), 0);
    EXPECT_TRUE(SettingsProbe::run(m_today));
    dbSYSdbf settings;
    EXPECT_EQ(settings.RECCOUNT(), 1u);
    // The added record carries the date but is otherwise unfilled: the invoice counter is still
    // blank.
    EXPECT_EQ(settings.S_D5.value(), m_today);
    EXPECT_EQ(settings.S_STR1.value().trimmed(), QString());
}

TEST_F(StartupProbe, AStationHoldingTheRecordIsWaitedForNotTakenForMissingRights)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    dbSYSdbf other;
    ASSERT_TRUE(other.RLOCK());
    // The other station's start-up ends while this one pauses between its tries.
    m_onPause = [&] { other.UNlock(); };
    EXPECT_TRUE(SettingsProbe::run(m_today));
}

TEST_F(StartupProbe, AFolderThatCannotBeWrittenEndsTheStartUp)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    // In this mode the lock is refused. Answering "No" to the retry question leads to the second
    // message and ends the start-up; both boxes must be announced before run.
    SETGLOBAL("READONLY_MODE", platform::runtime::Value::logic(true));
    m_messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    m_messages.expectBox(QStringLiteral("HINWEIS!"),
                         QStringLiteral("Schreibrechte auf das Datenverzeichnis fehlen!\r\n\r\nDas Programm wird verlassen"));
    EXPECT_FALSE(SettingsProbe::run(m_today));
}

TEST_F(StartupProbe, StationsStartingTogetherAllPass)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    std::vector<pid_t> stations;
    // Four processes with 50 starts each compete for one record. A child stops with 1 at its first
    // failed start, which finish then reports.
    for (int i = 0; i < 4; ++i) {
        stations.push_back(startProcess([this] {
            for (int start = 0; start < 50; ++start) {
                if (!SettingsProbe::run(m_today))
                    return 1;
            }
            return 0;
        }));
    }
    for (const pid_t station : stations)
        EXPECT_EQ(finish(station), 0);
}
