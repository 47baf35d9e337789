/*
 * Writes the starting records into settings tables that are still empty. The public functions
 * resolve a table's path with existingTable() and pass it to fillWhenEmpty(), which opens the
 * table, calls the matching write function only when there is no record, and closes it again. The
 * write functions work on that open table, commit and unlock the records they append, and report a
 * failure through a flag that skips all later steps.
 */
#include "db/settings/settings_records.h"

#include "db/settings/dbb_wo_vo.h"
#include "db/settings/dbkopf_fus_vo.h"
#include "db/settings/dbm_frist_vo.h"
#include "db/settings/kopffusoptions.h"
#include "platform/dbf/file_finder.h"

#include <array>
#include <functional>
#include <optional>

namespace db {
namespace {

// The wording around the invoice in a dunning letter: before goes into a V_ field of the level,
// after into the N_ field of the same tone. The placeholder is stored unchanged.
struct ToneTexts {
    const char* before;
    const char* after;  // "##ZD##" becomes the payment deadline of the letter
};

constexpr ToneTexts kFriendly{
    "sicher ist es Ihrer Aufmerksamkeit entgangen, dass die folgende Rechnung noch nicht beglichen ist:",
    "Bitte überweisen Sie den offenen Betrag bis zum ##ZD##. Sollten Sie die Zahlung bereits veranlasst "
    "haben, betrachten Sie dieses Schreiben bitte als gegenstandslos."};
constexpr ToneTexts kNormal{
    "bei der Durchsicht unserer Konten haben wir festgestellt, dass die folgende Rechnung noch offen ist:",
    "Wir bitten Sie, den offenen Betrag bis zum ##ZD## zu überweisen. Sollte sich Ihre Zahlung mit "
    "diesem Schreiben überschnitten haben, betrachten Sie es bitte als gegenstandslos."};
constexpr ToneTexts kFirm{
    "trotz unserer bisherigen Schreiben ist die folgende Rechnung noch immer nicht bezahlt:",
    "Wir fordern Sie auf, den offenen Betrag bis spätestens ##ZD## zu überweisen. Andernfalls sehen wir "
    "uns gezwungen, weitere Schritte einzuleiten."};
constexpr ToneTexts kFirmLast{
    "trotz unserer bisherigen Schreiben ist die folgende Rechnung noch immer nicht bezahlt:",
    "Wir fordern Sie letztmalig auf, den offenen Betrag bis spätestens ##ZD## zu überweisen. Andernfalls "
    "übergeben wir die Forderung ohne weitere Ankündigung einem Inkassounternehmen."};

// One dunning level. Only the firm wording is kept per level, because the friendly and the normal
// texts are the same for all of them; firm is a reference and must name a constant that outlives
// the table.
struct Level {
    const char* art;
    int daysAfterInvoice;
    const char* tone;
    const char* name;
    const char* subject;
    const ToneTexts& firm;
};

// Fees stay 0.00 until the user sets them: only actual costs may be charged, and a reminder is free.
constexpr int kDaysToPay = 10;
// The levels lie 14 days apart. With ten days to pay, a reminder sent on day 14 runs until day 24,
// four days before the first dunning letter is due on day 28; a longer term or closer levels would
// use up that gap.
const std::array<Level, 4> kLevels{{
    {"M0", 14, "freundlich", "Erinnerung", "Zahlungserinnerung", kFirm},
    {"M1", 28, "normal", "1. Mahnung", "1. Mahnung", kFirm},
    {"M2", 42, "normal", "2. Mahnung", "2. Mahnung", kFirm},
    {"M3", 56, "energisch", "3. Mahnung", "3. und letzte Mahnung", kFirmLast},
}};

// The windows that offer letter types; each name fits the ten characters of a letter type's place.
const std::array<const char*, 5> kPlaces{"Kunden", "Aufträge", "Rechnungen", "Artikel", "Mahnwesen"};

// Joins folder and name as they are, so the folder must end with a separator. A missing file gives
// nothing, which lets the callers fail before they open a table.
std::optional<QString> existingTable(const QString& folder, const QString& name)
{
    const auto found = platform::dbf::FileFinder::find((folder + name).toStdString());
    if (!found)
        return std::nullopt;
    return QString::fromStdString(*found);
}

bool putValue(db::Field& field, const platform::dataserver::FieldValue& value)
{
    return !field.assign(value).isNil();
}

// Opens the table of `path` and lets `fill` write its records when it holds none; a table that
// holds records keeps them. False when the table cannot be used or `fill` failed.
template <class Table>
bool fillWhenEmpty(const QString& path, const std::function<bool(Table&)>& fill)
{
    Table table(path);
    if (!table.Used())
        return false;
    // With records present the short circuit leaves fill uncalled and the result is true, so an
    // already filled table counts as success.
    const bool ok = table.RECCOUNT() != 0 || fill(table);
    table.Close();
    return ok;
}

// Stores the texts of all three tones with each level, while VORLAGE names just one of them: M1
// gets "normal" but still carries the friendly and the firm wording. The subject is the same in
// all three tones.
bool writeLevels(dbM_Frist_VO& levels)
{
    bool ok = true;
    for (const Level& level : kLevels) {
        // The append has to come first, since the assignments below write to the current record.
        ok = ok && levels.append();
        const QString subject = QString::fromUtf8(level.subject);
        ok = ok && putValue(levels.ART, level.art) && putValue(levels.TMAHN, level.daysAfterInvoice)
             && putValue(levels.TDRIST, kDaysToPay) && putValue(levels.MAHNGEB, 0.0) && putValue(levels.N_ERSTELLT, true)
             && putValue(levels.VORLAGE, level.tone) && putValue(levels.ART_TEXT, level.name)
             && putValue(levels.U_FREUNDL, subject) && putValue(levels.V_FREUNDL, kFriendly.before)
             && putValue(levels.N_FREUNDL, kFriendly.after) && putValue(levels.U_NORMAL, subject)
             && putValue(levels.V_NORMAL, kNormal.before) && putValue(levels.N_NORMAL, kNormal.after)
             && putValue(levels.U_ENERG, subject) && putValue(levels.V_ENERG, level.firm.before)
             && putValue(levels.N_ENERG, level.firm.after) && levels.Commit() && levels.UNlock();
    }
    return ok;
}

bool writePlaces(dbB_WO_VO& places)
{
    bool ok = true;
    for (const char* place : kPlaces)
        ok = ok && places.append() && putValue(places.WO, place) && places.Commit() && places.UNlock();
    return ok;
}

// Every document kind with the default options; the dunning letters shown in the preview, where
// the user prints them or saves them as PDF.
bool writeOptions(dbKopf_Fus_VO& options)
{
    // The default flags give the text "011100111", which goes unchanged into all five option
    // fields below.
    const QString defaults = KopfFusOptions::write(KopfFusOptions::defaults());
    bool ok = options.append();
    for (const char* field : {"AK_04", "RK_04", "BK_04", "LK_04", "RK_05"})
        ok = ok && !options.FIELDPUT(QString::fromLatin1(field), defaults).isNil();
    return ok && !options.FIELDPUT(QStringLiteral("RF_02"), QStringLiteral("JA")).isNil() && options.Commit()
           && options.UNlock();
}

} // namespace

bool installSettingsRecords(const QString& dataFolder)
{
    const auto levels = existingTable(dataFolder, QString::fromStdString(dbM_Frist_VO::schema().fileName));
    const auto places = existingTable(dataFolder, QString::fromStdString(dbB_WO_VO::schema().fileName));
    // Both tables have to exist before either is filled, so a missing one leaves the other
    // untouched.
    if (!levels || !places)
        return false;
    // Kept in a variable so that the places are still filled when the levels fail; joining both
    // calls with && in this order would skip the second one.
    const bool levelsInstalled = fillWhenEmpty<dbM_Frist_VO>(*levels, writeLevels);
    return fillWhenEmpty<dbB_WO_VO>(*places, writePlaces) && levelsInstalled;
}

bool installPrintOptions(const QString& dataFolder)
{
    const auto options = existingTable(dataFolder, QString::fromStdString(dbKopf_Fus_VO::schema().fileName));
    return options && fillWhenEmpty<dbKopf_Fus_VO>(*options, writeOptions);
}

} // namespace db
