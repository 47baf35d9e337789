/*
 * Turns the day and month texts of Feier.DBF into the dates of a given year. Records that make no
 * valid date in that year are passed over, duplicates are merged and the result is in ascending
 * order. The table has no index, so the sorting is not taken from the file. A missing file is
 * reported once on opening and then gives an empty list.
 */
#include "db/master/dbfeier.h"

#include "master_fixture.h"

using platform::runtime::Date;

namespace {

class Holidays : public telv::test::MasterFixture {
protected:
    void writeHolidays(const std::vector<std::vector<std::string>>& rows)
    {
        createTable("Feier.DBF", {{"TAG", 'C', 2, 0}, {"MONAT", 'C', 2, 0}, {"BESCHR", 'C', 20, 0}}, rows);
    }
};

TEST_F(Holidays, TheLeapDayCountsOnlyInLeapYears)
{
    // Besides good rows there are a missing day, letters, 31 April and a repeated 24 December. "1"
    // and "5" without a leading zero must count as 1 May.
    writeHolidays({{"24", "12", "Heiligabend"}, {"29", "02", "Schalttag"}, {"", "05", "ohne Tag"},
                   {"1", "5", "Maifeiertag"}, {"24", "12", "doppelt"}, {"xx", "01", "kein Datum"},
                   {"31", "04", "kein Tag im April"}});
    dbFeier feier;
    EXPECT_TRUE(feier.OrderName().isEmpty());
    EXPECT_EQ(feier.holidays(2024), (std::vector<Date>{Date::fromYmd(2024, 2, 29), Date::fromYmd(2024, 5, 1),
                                                       Date::fromYmd(2024, 12, 24)}));
    EXPECT_EQ(feier.holidays(2023), (std::vector<Date>{Date::fromYmd(2023, 5, 1), Date::fromYmd(2023, 12, 24)}));
    // 2000 is a leap year as it divides by 400; 1900 is not, so there 29 February drops out and 1
    // May comes first.
    EXPECT_EQ(feier.holidays(2000).front(), Date::fromYmd(2000, 2, 29));
    EXPECT_EQ(feier.holidays(1900).front(), Date::fromYmd(1900, 5, 1));
}

TEST_F(Holidays, DeletedRecordsAreNotRead)
{
    writeHolidays({{"24", "12", "Heiligabend"}, {"26", "12", "zweiter Feiertag"}});
    dbFeier feier;
    ASSERT_TRUE(feier.GoTo(2));
    // DELETE only marks the record, so reading has to skip marked ones.
    ASSERT_TRUE(feier.DELETE());
    EXPECT_EQ(feier.holidays(2025), (std::vector<Date>{Date::fromYmd(2025, 12, 24)}));
}

TEST_F(Holidays, AMissingFileIsReportedAndGivesNoHolidays)
{
    const QString path = QString::fromStdString(m_folder.withSeparator()) + QStringLiteral("Feier.DBF");
    // Must be announced before the object is made, since the constructor already reports the
    // missing file.
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path
                             + QStringLiteral("< wurde nicht gefunden!\r\nÜberprüfen Sie die INI-Datei."));
    dbFeier feier;
    EXPECT_TRUE(feier.holidays(2024).empty());
}

} // namespace
