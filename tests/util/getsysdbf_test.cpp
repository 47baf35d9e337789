/*
 * Writes single settings fields by name with PUTSYSDBF() and reads them back with GETSYSDBF(),
 * both working on the settings table that the fixture creates with one record. The failure cases
 * script the answer No to the retry question, so that the call gives up and returns false.
 */
#include "util/getsysdbf.h"

#include "db/base/dbsysdbf.h"
#include "system_fixture.h"

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {

class SettingsFieldAccess : public telv::test::SystemTableFixture {
protected:
    SettingsFieldAccess() { createFromSchema(dbSysDBF_VO::schema(), 1); }
};

} // namespace

TEST_F(SettingsFieldAccess, AWrittenValueIsReadBackWhateverTheCaseOfTheName)
{
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("s_LEER10"), QStringLiteral("05.01.01")));
    // The field is nine characters wide, so the eight written come back with one trailing blank.
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_LEER10")), FieldValue(QStringLiteral("05.01.01 ")));
    EXPECT_EQ(GETSYSDBF(QStringLiteral("s_leer10")), FieldValue(QStringLiteral("05.01.01 ")));
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_D5"), Date::fromYmd(1990, 9, 9)));
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_D5")), FieldValue(Date::fromYmd(1990, 9, 9)));
}

TEST_F(SettingsFieldAccess, ARefusedLockWritesNothingAndReportsFalse)
{
    dbSYSdbf other;
    // A second table object holds the record lock, which makes the write below run into a refused
    // lock. It is released before the field is read again.
    ASSERT_TRUE(other.RLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    EXPECT_FALSE(PUTSYSDBF(QStringLiteral("S_STR9"), QStringLiteral("EUR")));
    other.UNlock();
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR9")), FieldValue(QStringLiteral("   ")));
}

TEST_F(SettingsFieldAccess, AValueThatWasNotWrittenIsNoSuccess)
{
    m_messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Wert/Feld ->S_STR9<- konnte nicht gelesen werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    // Four characters do not fit the three-character field. EURO is not stored in shortened form
    // either: the field stays blank.
    EXPECT_FALSE(PUTSYSDBF(QStringLiteral("S_STR9"), QStringLiteral("EURO")));
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR9")), FieldValue(QStringLiteral("   ")));
}

TEST_F(SettingsFieldAccess, ATableWithoutRecordReadsNilAndWritesNothing)
{
    // The fixture has already created the table with one record, so both of its files are removed
    // before it is made again without any.
    std::filesystem::remove(m_folder.file("SYSdbf.DBF"));
    std::filesystem::remove(m_folder.file("SYSdbf.FPT"));
    createFromSchema(dbSysDBF_VO::schema(), 0);
    EXPECT_TRUE(GETSYSDBF(QStringLiteral("S_STR1")).isNil());
    EXPECT_FALSE(PUTSYSDBF(QStringLiteral("S_STR1"), QStringLiteral("000000001")));
}
