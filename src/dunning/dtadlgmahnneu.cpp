/*
 * Runs the window of the dunning entries: the user prints, postpones, excludes or deletes an
 * entry, changes its letter's tone or turns a reminder into a first dunning letter. Most buttons
 * only write a status word to the entry; followRecord derives the enabled buttons from that word,
 * and closingPass carries out what it stands for. The conversion is the exception: it changes
 * entry and invoice at once, under locks and with a rollback. Helpers that scan the table move its
 * current record, so they take the values to compare beforehand.
 */
#include "dunning/dtadlgmahnneu.h"

#include "db/documents/dbruriverw.h"
#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"
#include "dunning/dtadlgmahnneu_vo.h"
#include "dunning/dunning_levels.h"
#include "dunning/home_currency.h"
#include "dunning/dunning_steps.h"
#include "dunning/tone_pick.h"
#include "platform/gui/form_page.h"
#include "platform/gui/message_service.h"
#include "shell/form_colors.h"
#include "shell/record_writer.h"

using platform::dataserver::FieldValue;
using platform::gui::FieldChange;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

// These words are both what the user reads in the status field and what followRecord and
// closingPass compare with, so changing a text orphans entries already stored with the old one.
const QString kSpaeter = QStringLiteral("Später bearbeiten");
const QString kKeineMahnung = QStringLiteral("Keine Mahnung mehr");
const QString kGedruckt = QString::fromUtf8(dunning::kNeuGedruckt);
const QString kGeloescht = QStringLiteral("Eintrag gelöscht");
const QString kUmgewandelt = QStringLiteral("Erinnerung->Mahnung");

// The six buttons that follow the status of the current entry.
const std::vector<const char*> kStatusButtons{"PSHDRUCKEN",  "PSHSPAETER",   "PSHNICHTMAHNEN",
                                              "PSHERINMAHN", "PSHMAHNRUECK", "PSHLOESCHEN"};

// "M0" 0 ... "M3" 3: the value of the level's last character, 0 for a non-digit.
int levelNumber(const QString& level)
{
    // Trimming drops the padding of the field, so "M2 " gives 2; the empty test must come first
    // because back() needs at least one character.
    const QString code = level.trimmed();
    return !code.isEmpty() && code.back().isDigit() ? code.back().digitValue() : 0;
}

// Stops at the first field that cannot be written and leaves the earlier ones changed, so a caller
// that gets false has to restore the record itself.
bool putAll(DBGRUNDSERVER& table, const std::vector<FieldChange>& changes)
{
    for (const FieldChange& change : changes)
        if (table.FIELDPUT(change.field, change.value).isNil())
            return false;
    return true;
}

// Reads the present values of the same fields in the same order, in the form putAll takes, so the
// result can be written back as an undo.
std::vector<FieldChange> current(DBGRUNDSERVER& table, const std::vector<FieldChange>& changes)
{
    std::vector<FieldChange> values;
    for (const FieldChange& change : changes)
        values.push_back({change.field, table.FIELDGET(change.field)});
    return values;
}

} // namespace

// Selector 1 limits the window to entries with a blank flag, the ones closingPass has not finished
// yet; any other selector passes no flag at all.
DTADLGMAHNNEU::DTADLGMAHNNEU(QWidget* owner, int selector)
    : DunningEntriesDialog(DTADLGMAHNNEU_VO::spec(), owner,
                           selector == 1 ? std::optional<QString>(QStringLiteral(" ")) : std::nullopt,
                           QStringLiteral("Mahn00.rpt"))
{
    addPage(QStringLiteral("TABMAHNNEUBROWSER"), QStringLiteral("Tabelle"),
            new TablePage(TABMAHNNEUBROWSER_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                          TABMAHNNEUBROWSER_VO::columns()));
    auto* edit = new platform::gui::FormPage(TABEDIT_VO::spec(), *this, &table()->server());
    addPage(QStringLiteral("TABEDIT"), QStringLiteral("Grunddaten"), edit);
    addPage(QStringLiteral("TABMAHNNEUTEXT"), QStringLiteral("Brieftext"),
            new platform::gui::FormPage(TABMAHNNEUTEXT_VO::spec(), *this, &table()->server()));
    dunning::showHomeCurrency(*edit, {"W1", "W2", "W3", "W4"});
    for (const char* signal : {"MAHNGEB", "SC_FRISTHINWEIS"})
        FormColors::setText(edit->control<QWidget>(QString::fromLatin1(signal)), Qt::red);
    addCommands<DTADLGMAHNNEU>({{"PSHVORLAGE", &DTADLGMAHNNEU::PSHVORLAGE},
                                {"PSHDRUCKEN", &DTADLGMAHNNEU::PSHDRUCKEN},
                                {"PSHSPAETER", &DTADLGMAHNNEU::PSHSPAETER},
                                {"PSHNICHTMAHNEN", &DTADLGMAHNNEU::PSHNICHTMAHNEN},
                                {"PSHERINMAHN", &DTADLGMAHNNEU::PSHERINMAHN},
                                {"PSHMAHNRUECK", &DTADLGMAHNNEU::PSHMAHNRUECK},
                                {"PSHLOESCHEN", &DTADLGMAHNNEU::PSHLOESCHEN}});
    setHelpTopic(QStringLiteral("Mahneingaenge"));
    // Called here and not in the base constructor, because only now do virtual calls reach
    // followRecord and followPage of this class.
    follow();
}

void DTADLGMAHNNEU::followRecord()
{
    // The other pages keep their status buttons disabled, so a record change there must not switch
    // them on again. followPage(0) gets past this test only when the list is already the selected
    // page.
    if (pages()->selected() != 0)
        return;
    const QString word = status();
    if (!hasEntry()) {
        enable(kStatusButtons, false);
    } else if (word.isEmpty() || word == kUmgewandelt) {
        enable({"PSHDRUCKEN", "PSHSPAETER", "PSHNICHTMAHNEN", "PSHLOESCHEN"}, true);
        // Only an untouched reminder can be converted: status blank and level "M0". A converted
        // entry has level "M1", so the button stays off even if its status is blank again later.
        enable({"PSHERINMAHN"}, word.isEmpty() && text("STUFE") == QLatin1String("M0"));
        enable({"PSHMAHNRUECK"}, false);
    } else if (word == kKeineMahnung || word == kSpaeter || word == kGeloescht || word == kGedruckt) {
        // Any decision blocks the other buttons until it is reset. Printing is the one action that
        // stays possible, and only for an entry already printed, so a letter can be printed again.
        enable(kStatusButtons, false);
        enable({"PSHMAHNRUECK"}, true);
        enable({"PSHDRUCKEN"}, word == kGedruckt);
    }
}

void DTADLGMAHNNEU::followPage(int index)
{
    if (index == 0) {
        enable({"PSHDRUCKOPTIONEN"}, true);
        followRecord();
        return;
    }
    enable(kStatusButtons, false);
    enable({"PSHDRUCKOPTIONEN"}, false);
    pages()->page(index)->setFocus();
}

void DTADLGMAHNNEU::PSHVORLAGE()
{
    // Typed changes are stored first, since the new tone rewrites subject and texts of the same
    // record.
    SAVEWIN();
    if (!hasEntry())
        return;
    const QString tone = dunning::pickTone(this);
    if (!tone.isEmpty()) {
        dunning::LetterTexts texts;
        dbM_Frist levels;
        // The texts come from the settings of the entry's own level in the picked tone, worked out
        // with the entry's FRIST_AB date.
        if (dunning::DunningLevels::seek(levels, text("STUFE")))
            texts = dunning::DunningLevels::letterTexts(levels, tone, entries().FRIST_AB.value().toDate());
        levels.Close();
        // Tone and texts go out in one write, so the entry does not name one tone while carrying
        // the letter of another.
        RecordWriter(*table()).write({{QStringLiteral("VORLAGE"), tone},
                                      {QStringLiteral("TITEL"), texts.subject},
                                      {QStringLiteral("V_TEXT"), texts.before},
                                      {QStringLiteral("N_TEXT"), texts.after}});
    }
    pages()->select(QStringLiteral("TABMAHNNEUTEXT"));
    pages()->page(2)->setFocus();
}

void DTADLGMAHNNEU::PSHDRUCKEN()
{
    SAVEWIN();
    if (!hasEntry())
        return;
    // The question appears only when an earlier level of the same invoice is undecided; otherwise
    // the letter prints straight away.
    if (!D_CHECK(text("STUFE"))
        && platform::gui::questionBox(QStringLiteral("Mahnung DRUCKEN?"),
                                      QStringLiteral("Möchten Sie wirklich den Eintrag drucken, obwohl voherige Mahnungen "
                                                     "noch nicht gedruckt wurden?"),
                                      MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    printLetter(kGedruckt);
}

void DTADLGMAHNNEU::PSHSPAETER()
{
    setStatus(kSpaeter);
}

void DTADLGMAHNNEU::PSHNICHTMAHNEN()
{
    confirmStatus(QStringLiteral("Mahnung ausschließen"),
                  QStringLiteral("Möchten Sie wirklich die Rechnung > ") + text("RECHNR").trimmed()
                      + QStringLiteral(" < aus dem Mahnverfahren ausschließen?"),
                  kKeineMahnung);
}

void DTADLGMAHNNEU::PSHLOESCHEN()
{
    confirmStatus(QStringLiteral("Mahnung LÖSCHEN"),
                  QStringLiteral("Möchten Sie wirklich den Eintrag mit der Ruri.-Nr.: ") + text("RECHNR").trimmed()
                      + QStringLiteral(" aus dem Mahnverfahren löschen?"),
                  kGeloescht);
}

void DTADLGMAHNNEU::PSHMAHNRUECK()
{
    // The conversion word is left out on purpose of the list, as a converted entry cannot become a
    // reminder again.
    resetStatus({kKeineMahnung, kSpaeter, kGedruckt, kGeloescht});
}

// True means that the invoice already has an entry of this level, which blocks the conversion; the
// message is shown here, so callers need none of their own.
bool DTADLGMAHNNEU::M_CHECK(const QString& level)
{
    // Read before the scan, because text() answers for whichever record the scan stands on.
    const QString rechnr = text("RECHNR");
    bool found = false;
    scan([&](dbMahnung&) { found = found || (text("RECHNR") == rechnr && text("STUFE") == level); });
    if (found)
        platform::gui::infoBox(QStringLiteral("Info"),
                               QStringLiteral("- - - 1. Mahnung schon vorhanden - - -\r\n\r\n"
                                              "Die Erzeugung \"Erinnerung->1 Mahnung\" ist nicht möglich! "));
    return found;
}

// True means that no lower level of the invoice is still without a status. Example: level "M2" is
// to be printed while the "M1" entry of the same invoice has a blank status; 1 is below 2, so
// undecided becomes true and the result is false.
bool DTADLGMAHNNEU::D_CHECK(const QString& level)
{
    const QString rechnr = text("RECHNR");
    const int wanted = levelNumber(level);
    bool undecided = false;
    scan([&](dbMahnung&) {
        undecided = undecided
                    || (text("RECHNR") == rechnr && levelNumber(text("STUFE")) < wanted && status().isEmpty());
    });
    return !undecided;
}

void DTADLGMAHNNEU::PSHERINMAHN()
{
    // The conversion that follows works on the current entry, so this depends on the scan in
    // M_CHECK returning to it.
    if (!hasEntry() || M_CHECK(QStringLiteral("M1")))
        return;
    if (platform::gui::questionBox(QStringLiteral("Erinnerung -> Mahnung"),
                                   QStringLiteral("Möchten Sie wirklich die Erinnerung ( Ruri.-Nr.: ")
                                       + text("RECHNR").trimmed()
                                       + QStringLiteral(") in eine Mahnung umwandeln?\r\n\r\n"
                                                        "Die Umkehrung zur Erinnerung ist nicht möglich! "),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    ERINN_MAHN_TEXT();
}

bool DTADLGMAHNNEU::ERINN_MAHN_TEXT()
{
    const QString title = QStringLiteral("Erinnerung -> Mahnung");
    const QString rechnr = text("RECHNR");
    dunning::LetterTexts texts;
    double fee = 0;
    {
        dbM_Frist levels;
        if (dunning::DunningLevels::seek(levels, QStringLiteral("M1"))) {
            // The letter becomes that of level "M1" but keeps the reminder's tone and FRIST_AB
            // date, neither of which is among the fields changed below.
            texts = dunning::DunningLevels::letterTexts(levels, text("VORLAGE"),
                                                        entries().FRIST_AB.value().toDate());
            fee = levels.MAHNGEB.value().toNumber();
        }
        levels.Close();
    }
    // The invoice first: without it the entry stays a reminder.
    dbRURIVerw invoices;
    // SEEK looks the value up in the active order, so I03 has to be the one keyed by invoice
    // number.
    invoices.SETORDER(QStringLiteral("I03"));
    if (!invoices.SEEK(FieldValue(rechnr))) {
        platform::gui::infoBox(title, QStringLiteral("Die Rechnung > ") + rechnr.trimmed()
                                          + QStringLiteral(" < wurde nicht gefunden. Die Erinnerung bleibt erhalten."));
        return false;
    }
    DBGRUNDSERVER& entry = *table();
    // Both records are locked before either is changed, and the invoice lock is given back if the
    // entry cannot be locked, so a refusal leaves nothing altered.
    if (!invoices.RLOCK())
        return false;
    if (!entry.RLOCK()) {
        invoices.UNlock();
        return false;
    }
    const std::vector<FieldChange> converted{{QStringLiteral("TITEL"), texts.subject},
                                             {QStringLiteral("V_TEXT"), texts.before},
                                             {QStringLiteral("N_TEXT"), texts.after},
                                             {QStringLiteral("BE_STATUS"), kUmgewandelt},
                                             {QStringLiteral("STUFE"), QStringLiteral("M1")},
                                             {QStringLiteral("T_STUFE"), QStringLiteral("Mahnung 1")},
                                             {QStringLiteral("MAHNGEB"), fee}};
    // I_MWST carries the dunning state of the invoice in spite of its name: this marker here,
    // kNichtMehrMahnen in excludeInvoice. I_MAHN_1 takes today's date as that of the first dunning
    // letter.
    const std::vector<FieldChange> marked{{QStringLiteral("I_MWST"), dunning::kErinnerungWurdeMahnung},
                                          {QStringLiteral("I_MAHN_1"), Date::today()}};
    // Taken while both locks are held, so restoring these values cannot overwrite a change made by
    // another user in between.
    const std::vector<FieldChange> entryBefore = current(entry, converted);
    const std::vector<FieldChange> invoiceBefore = current(invoices, marked);
    // Keeps the window from following each single field while the entry is half converted; the one
    // notification after the reset shows the final state.
    entry.SuspendNotification();
    // The chain stops at the first failure, so the invoice is not touched unless the entry has
    // been written and committed.
    const bool written = putAll(entry, converted) && entry.Commit() && putAll(invoices, marked) && invoices.Commit();
    if (!written) {
        // Both records get their old values back no matter how far the chain came. If the entry
        // failed at MAHNGEB, the invoice simply receives the values it still holds.
        putAll(invoices, invoiceBefore);
        invoices.Commit();
        putAll(entry, entryBefore);
        entry.Commit();
    }
    entry.Skip(0);
    entry.UNlock();
    invoices.UNlock();
    invoices.Close();
    entry.ResetNotification();
    entry.server().notify(platform::dataserver::Notification::FieldChanged);
    if (!written)
        platform::gui::infoBox(title, QStringLiteral("Die Erinnerung konnte nicht in eine Mahnung umgewandelt werden."));
    return written;
}

bool DTADLGMAHNNEU::excludeInvoice(const QString& rechnr)
{
    dbRURIVerw invoices;
    invoices.SETORDER(QStringLiteral("I03"));
    // False when the invoice is not found or its mark cannot be written; closingPass then does not
    // finish the entry.
    const bool marked = invoices.SEEK(FieldValue(rechnr))
                        && RecordWriter(invoices).write(QStringLiteral("I_MWST"), dunning::kNichtMehrMahnen);
    invoices.Close();
    return marked;
}

void DTADLGMAHNNEU::closingPass()
{
    // Finishing and deleting wait until the scan is over, because they change or remove the very
    // records it walks.
    std::vector<std::uint32_t> finish;
    std::vector<std::uint32_t> remove;
    scan([&](dbMahnung& entry) {
        const QString word = status();
        if (word == kKeineMahnung) {
            // The entry is finished only once its invoice is marked; otherwise it keeps its status
            // and the next closing pass tries again.
            if (excludeInvoice(text("RECHNR")))
                finish.push_back(entry.RECNO());
        } else if (word == kSpaeter) {
            // Postponing lasts for one session: the blank status makes the entry undecided again
            // when the window is next opened.
            RecordWriter(entry).write(QStringLiteral("BE_STATUS"), QString());
        } else if (word == kGedruckt) {
            finish.push_back(entry.RECNO());
        } else if (word == kGeloescht) {
            remove.push_back(entry.RECNO());
        }
    });
    // Entries with a blank status or the conversion word are in neither list and stay open.
    settle(finish, QStringLiteral("F"), remove);
}
