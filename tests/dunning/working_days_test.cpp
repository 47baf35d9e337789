#include "dunning/working_days.h"

#include "db/master/dbfeier.h"
#include "dunning_fixture.h"

namespace {

using platform::runtime::Date;
using telv::test::day;

struct Shift {
    const char* from;
    const char* to;
};

class WorkingDaysShift : public telv::test::DunningFixture {
protected:
    void expectShifts(const std::vector<Shift>& shifts)
    {
        dunning::WorkingDays days;
        for (const Shift& shift : shifts)
            EXPECT_EQ(days.next(day(shift.from)).toGerman(), day(shift.to).toGerman()) << shift.from;
    }
};

TEST_F(WorkingDaysShift, MovesOffWeekendsTableHolidaysAndTheFeastsAroundEaster)
{
    writeHolidays();
    expectShifts({
        {"11.06.2025", "11.06.2025"},  // a working day stays
        {"14.06.2025", "16.06.2025"},  // Saturday
        {"15.06.2025", "16.06.2025"},  // Sunday
        {"03.10.2025", "06.10.2025"},  // a holiday Friday: the Monday after
        {"01.05.2025", "02.05.2025"},
        {"25.12.2025", "29.12.2025"},  // both days of Christmas, then the weekend
        {"31.12.2022", "02.01.2023"},  // Saturday, then New Year's Day on a Sunday
        {"30.12.2023", "02.01.2024"},  // the weekend ends on New Year's Day of the next year
        {"01.01.2027", "04.01.2027"},
        {"18.04.2025", "22.04.2025"},  // Good Friday to the Tuesday after Easter
        {"20.04.2025", "22.04.2025"},
        {"29.05.2025", "30.05.2025"},  // Ascension Day
        {"07.06.2025", "10.06.2025"},  // the Saturday before Whit Sunday
        // Easter Monday and Whit Monday of 2024 to 2030.
        {"01.04.2024", "02.04.2024"}, {"20.05.2024", "21.05.2024"},
        {"21.04.2025", "22.04.2025"}, {"09.06.2025", "10.06.2025"},
        {"06.04.2026", "07.04.2026"}, {"25.05.2026", "26.05.2026"},
        {"29.03.2027", "30.03.2027"}, {"17.05.2027", "18.05.2027"},
        {"17.04.2028", "18.04.2028"}, {"05.06.2028", "06.06.2028"},
        {"02.04.2029", "03.04.2029"}, {"21.05.2029", "22.05.2029"},
        {"22.04.2030", "23.04.2030"}, {"10.06.2030", "11.06.2030"},
        {"", ""},
    });
}

TEST_F(WorkingDaysShift, TheLeapDayIsAHolidayOnlyInLeapYears)
{
    createTable("Feier.DBF", {{"TAG", 'C', 2, 0}, {"MONAT", 'C', 2, 0}, {"BESCHR", 'C', 20, 0}},
                {{"29", "02", "Schalttag"}, {"", "03", "ohne Tag"}});
    expectShifts({
        {"29.02.2024", "01.03.2024"},
        {"29.02.2028", "01.03.2028"},
        {"28.02.2025", "28.02.2025"},
        {"01.03.2025", "03.03.2025"},
    });
}

TEST_F(WorkingDaysShift, WithoutAHolidayTableOnlyTheFeastsAroundEasterCount)
{
    expectShifts({{"03.10.2025", "03.10.2025"}, {"21.04.2025", "22.04.2025"}});
}

TEST_F(WorkingDaysShift, AYearsHolidaysAreReadOnce)
{
    writeHolidays();
    dunning::WorkingDays days;
    EXPECT_EQ(days.next(day("03.10.2025")), day("06.10.2025"));
    {
        dbFeier feier;
        ASSERT_TRUE(feier.GoTo(3) && feier.DELETE());  // the Day of German Unity
        feier.Close();
    }
    EXPECT_EQ(days.next(day("03.10.2025")), day("06.10.2025"));
    EXPECT_EQ(days.next(day("03.10.2024")), day("03.10.2024"));
    EXPECT_EQ(days.holidays(2024).size(), 10u);
}

} // namespace
