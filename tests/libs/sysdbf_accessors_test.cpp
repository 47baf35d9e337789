/*
 * Checks that the settings accessors work on record one wherever the table stands, and that a lock
 * held elsewhere prevents a write. A second table object plays the other station.
 */
#include "libs/sysdbf_accessors.h"

#include "db/base/dbsysdbf.h"
#include "system_fixture.h"

using platform::dataserver::FieldValue;

namespace {

class SettingsAccessors : public telv::test::SystemTableFixture {
protected:
    SettingsAccessors() { createFromSchema(dbSysDBF_VO::schema(), 2); }
};

} // namespace

TEST_F(SettingsAccessors, ReadRecordOneWhereverTheTableStands)
{
    dbSYSdbf table;
    ASSERT_TRUE(telvlib::PutSysDbf(table, QStringLiteral("S_STR9"), QStringLiteral("EUR")));
    table.GoBottom();
    // One step past the last record, so the read has to move the table back itself.
    table.Skip();
    ASSERT_TRUE(table.EoF());
    EXPECT_EQ(telvlib::GetSysDbf(table, QStringLiteral("s_str9")), FieldValue(QStringLiteral("EUR")));
    EXPECT_EQ(table.RECNO(), 1u);
}

TEST_F(SettingsAccessors, ARecordHeldByAnotherStationIsNotWritten)
{
    dbSYSdbf other;
    ASSERT_TRUE(other.RLOCK());
    dbSYSdbf table;
    // Answering No ends the retries, and PutSysDbf then reports false.
    m_messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    EXPECT_FALSE(telvlib::PutSysDbf(table, QStringLiteral("S_STR9"), QStringLiteral("EUR")));
    other.UNlock();
    // The unwritten field reads as three blanks, its full width.
    EXPECT_EQ(telvlib::GetSysDbf(table, QStringLiteral("S_STR9")), FieldValue(QStringLiteral("   ")));
}
