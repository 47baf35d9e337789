/*
 * Fills the rate, unit, salutation and holiday tables with their first records from constant
 * arrays. Each install function hands fillEmpty a record count and a function that writes record
 * i; fillEmpty finds and opens the file, and appends only if the table is empty. A table that
 * already has records counts as success, so a repeated call adds nothing to it. Only the holiday
 * table is created here when its file is absent; the other files must exist beforehand.
 */
#include "db/master/master_records.h"

#include "db/base/table_file.h"
#include "db/master/dbanrede_vo.h"
#include "db/master/dbeinheit_vo.h"
#include "db/master/dbfeier_vo.h"
#include "db/master/dbmwst_vo.h"
#include "platform/dbf/file_finder.h"

#include <array>
#include <functional>
#include <optional>

namespace db {
namespace {

using platform::dataserver::FieldValue;

// One VAT rate; the percentage is stored as such, 19.0 and not 0.19.
struct Rate {
    int nummer;
    double percent;
    const char* beschreibung;
    bool vorgabe;
};

// The default rate is also the settings record's default for new articles and positions.
const std::array<Rate, 2> kRates{{
    {1, 19.0, "Regelsteuersatz", true},
    {2, 7.0, "Ermäßigter Steuersatz", false},
}};

struct Unit {
    const char* einheit;  // at most the five characters of the field
    const char* beschreibung;
    bool vorgabe;
};

// "Stk" is the only default. "Psch." uses all five characters of the field, so a longer
// abbreviation would not fit.
const std::array<Unit, 11> kUnits{{
    {"Stk", "Stück", true},
    {"Std", "Stunde", false},
    {"Tag", "Tag", false},
    {"Woche", "Woche", false},
    {"Monat", "Monat", false},
    {"Psch.", "Pauschal", false},
    {"Satz", "Satz", false},
    {"m", "Meter", false},
    {"m²", "Quadratmeter", false},
    {"kg", "Kilogramm", false},
    {"l", "Liter", false},
}};

// Salutation for the address, the matching opening of a letter, and whether that opening is
// complete by itself.
struct Salutation {
    const char* anrede;
    const char* brief;
    bool alone;  // the letter salutation stands without the surname
};

const std::array<Salutation, 3> kSalutations{{
    {"Herr", "Sehr geehrter Herr", false},
    {"Frau", "Sehr geehrte Frau", false},
    {"Firma", "Sehr geehrte Damen und Herren", true},
}};

// Day and month are two-digit texts with a leading zero, as in "01" and "05" for the first of May.
struct Holiday {
    const char* tag;
    const char* monat;
    const char* beschreibung;  // at most the twenty characters of the field
};

// "Tag d. Dt. Einheit" has 18 characters; written out, the name would need 25 and exceed the
// field.
const std::array<Holiday, 5> kHolidays{{
    {"01", "01", "Neujahr"},
    {"01", "05", "Tag der Arbeit"},
    {"03", "10", "Tag d. Dt. Einheit"},
    {"25", "12", "1. Weihnachtstag"},
    {"26", "12", "2. Weihnachtstag"},
}};

// A nil result from assign means that the write failed. Returning a bool lets the fill functions
// chain their fields with && and stop at the first failure.
bool put(Field& field, const FieldValue& value)
{
    return !field.assign(value).isNil();
}

// Hands back the path the finder reports, or nothing when the file is absent. `folder` must end
// with a separator, since the name is appended directly.
std::optional<QString> existingTable(const QString& folder, const TableSchema& schema)
{
    const auto found = platform::dbf::FileFinder::find((folder + QString::fromStdString(schema.fileName)).toStdString());
    if (!found)
        return std::nullopt;
    return QString::fromStdString(*found);
}

// Appends `count` records that `fill` writes, when the table holds none.
template <class Table>
bool fillEmpty(const QString& folder, std::size_t count, const std::function<bool(Table&, std::size_t)>& fill)
{
    // The file is looked up before the table object is built, so a missing table ends here with
    // false.
    const auto path = existingTable(folder, Table::schema());
    if (!path)
        return false;
    Table table(*path);
    if (!table.Used())
        return false;
    bool ok = true;
    // A record is appended, filled, committed and unlocked before the next one starts. The first
    // failing step makes `ok` false and ends the loop; the table is still closed below.
    if (table.RECCOUNT() == 0)
        for (std::size_t i = 0; i < count && ok; ++i)
            ok = table.append() && fill(table, i) && table.Commit() && table.UNlock();
    table.Close();
    return ok;
}

bool installRates(const QString& folder)
{
    return fillEmpty<dbMWST_VO>(folder, kRates.size(), [](dbMWST_VO& t, std::size_t i) {
        const Rate& r = kRates[i];
        return put(t.M_NR, r.nummer) && put(t.M_MWST, r.percent) && put(t.M_BESCHR, QString::fromUtf8(r.beschreibung))
               && put(t.M_VORGABE, r.vorgabe);
    });
}

// The texts are decoded as UTF-8 because of "Stück" and "m²": the latter is three bytes but only
// two characters of the field.
bool installUnits(const QString& folder)
{
    return fillEmpty<dbEinheit_VO>(folder, kUnits.size(), [](dbEinheit_VO& t, std::size_t i) {
        const Unit& u = kUnits[i];
        return put(t.E_EINHEIT, QString::fromUtf8(u.einheit)) && put(t.E_BESCHR, QString::fromUtf8(u.beschreibung))
               && put(t.E_VORGABE, u.vorgabe);
    });
}

bool installSalutations(const QString& folder)
{
    return fillEmpty<dbAnrede_VO>(folder, kSalutations.size(), [](dbAnrede_VO& t, std::size_t i) {
        const Salutation& s = kSalutations[i];
        return put(t.A_ANREDE, QString::fromUtf8(s.anrede)) && put(t.A_ANBRIEF, QString::fromUtf8(s.brief))
               && put(t.A_ANSCHL, s.alone);
    });
}

// The table check never creates the holiday table: it comes with the data folder.
bool installHolidays(const QString& folder)
{
    // Creation is tried only when the file is absent. A holiday table that exists without records
    // skips it and is filled all the same.
    const TableSchema& schema = dbFeier_VO::schema();
    if (!existingTable(folder, schema)
        && !createTableFile((folder + QString::fromStdString(schema.fileName)).toStdString(), schema))
        return false;
    return fillEmpty<dbFeier_VO>(folder, kHolidays.size(), [](dbFeier_VO& t, std::size_t i) {
        const Holiday& h = kHolidays[i];
        return put(t.TAG, QString::fromLatin1(h.tag)) && put(t.MONAT, QString::fromLatin1(h.monat))
               && put(t.BESCHR, QString::fromUtf8(h.beschreibung));
    });
}

} // namespace

bool installMasterRecords(const QString& dataFolder)
{
    // From the second line on the install call stands before `&& ok`, so it runs even after an
    // earlier failure. If the rates fail, units, salutations and holidays are still filled, and
    // the result is false.
    bool ok = installRates(dataFolder);
    ok = installUnits(dataFolder) && ok;
    ok = installSalutations(dataFolder) && ok;
    return installHolidays(dataFolder) && ok;
}

} // namespace db
