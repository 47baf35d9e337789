// The dunning run: looks through the invoice register for unpaid invoices whose next dunning step
// has fallen due, writes one dunning entry per due step and stamps the step's date in the invoice.
// The run does all its work in its constructor; afterwards the object only holds the payment text
// of the read-only mode.
//
// Callers:
//   - the start-up, after the main window object exists and before it is shown:
//       MAHNABFRAGE run;                 // runs only when automatic dunning (S_L1) is on
//   - the settings dialog's button "Mahnlauf starten", after it has saved its values:
//       MAHNABFRAGE run(true);           // runs whatever S_L1 says
//   - the invoice window, for the invoice it shows (read-only, when S_L1 is on):
//       const QString text = MAHNABFRAGE({}, rechnum).ZAHLUNGSTEXT();
// One run moves an invoice at most one step on: to the step after the last one taken (levels that
// are switched off are passed over), once the step's days after the invoice date have passed and
// the deadline of the letter before has passed too. A letter is dated the day it is made and gives
// the customer its level's days to pay from then. Cancelled and paid invoices are not dunned.
// Entries of reminders and letters get a blank BE_FLAG (new, for the review of new entries);
// collection cases get BE_FLAG "Z" (for the collection window). The letter prints select an entry
// by its MAHN_ID; the windows take level texts from DunningLevels and the step fields and invoice
// markers from dunning_steps.h.
//
// Between stations: a step is taken under the invoice's record lock, after the step's field has
// been read again under that lock, and the entry number is drawn under the entry table's file lock,
// so two stations running at once make each entry once. The steps are written in batches
// (write_batch.h) that end before any box. Boxes go through the message service.
#pragma once

#include "dunning/dunning_levels.h"
#include "dunning/dunning_steps.h"
#include "dunning/working_days.h"
#include "platform/runtime/date.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class dbkunden;
class dbM_Frist;
class dbMahnung;
class dbRURIVerw;

namespace dunning {
class WriteBatch;
}

class MAHNABFRAGE {
public:
    // lForce unset counts as false; cRuriNr empty: the run over the look-back window, otherwise the
    // read-only mode for that invoice. `today` is the day the run takes for today.
    explicit MAHNABFRAGE(std::optional<bool> lForce = {}, const QString& cRuriNr = {},
                         platform::runtime::Date today = platform::runtime::Date::today());
    ~MAHNABFRAGE();
    MAHNABFRAGE(const MAHNABFRAGE&) = delete;
    MAHNABFRAGE& operator=(const MAHNABFRAGE&) = delete;

    // The read-only mode's text: the label and due date of the invoice's next step, the collection
    // hand-over once letter 3 is taken. Empty when there is none, when automatic dunning is off, and
    // for an invoice that is paid, cancelled, undated or no longer dunned (marker 9.999).
    QString ZAHLUNGSTEXT() const { return m_zahlungstext; }

    // The working-day shift of due dates and deadlines (see WorkingDays::next).
    platform::runtime::Date WERKTAGE(platform::runtime::Date dDate);
    // The letter salutation of a customer: the salutation's letter form and "," when A_ANSCHL is set,
    // else the letter form, a blank, the last name and ","; empty when the customer or the
    // salutation is not found. The salutations are read once, each customer's line once per object.
    QString ANREDE(const QString& cKunNr);

private:
    // The next step of the current invoice and the day it falls due.
    struct Due {
        const dunning::StepInfo* step;
        platform::runtime::Date date;
    };

    // The run over the invoices dated dFrom to today: takes each invoice's next step when it is due
    // (under a progress bar with a cancel button once it takes longer than a second), then shows one
    // summary of the entries written and committed (or that none was due, and the
    // setting that chose the invoices looked at), and one box naming the steps that could not be
    // written. `lookBack` is that setting's number of days.
    void DAT_INIT(platform::runtime::Date dFrom, int lookBack);
    // The read-only mode for one invoice: sets the payment text, writes nothing.
    void DAT_INIT_NUR_LESEN(const QString& cRuriNr);
    // Makes the level of the code current (its first record in record order); whether that level is
    // switched on. A missing level is reported once per run ("Falsche ART").
    bool FRISTSEEK(const QString& cLevel);
    // Takes the step of the current invoice: under the invoice's record lock, when the step is still
    // open, appends and commits the entry, then stamps today into the step's date field (only
    // I_R_LB_PRN for a collection case). When either cannot be written, neither stays. An entry of
    // the step that a run ended by a crash left unstamped is stamped with its date instead of made
    // again. True when both were committed. The level of the step is current.
    bool MAHNANLEGEN(const dunning::StepInfo& step);
    // Appends the new entry with the next entry number, drawn under the entry table's file lock,
    // which stays held for the caller to fill and commit the entry. Empty when nothing was appended.
    QString MAHNNUM();

    void closeTables();
    void readLevels();
    void readSalutations();
    bool dunned() const;
    std::optional<Due> nextStep();
    platform::runtime::Date deadlineOf(const dunning::StepInfo& step);
    platform::runtime::Date workingDay(platform::runtime::Date date);
    platform::runtime::Date letterLeftBehind(const dunning::StepInfo& step);
    bool writeEntry(const dunning::StepInfo& step);
    bool stampInvoice(const dunning::StepInfo& step, platform::runtime::Date letter);
    void dropEntry(std::uint32_t recno);
    // A cancelled run says so first.
    void showSummary(const std::array<int, 5>& counts, platform::runtime::Date dFrom, int lookBack, bool cancelled) const;
    void showFailures() const;

    platform::runtime::Date m_today;
    std::unique_ptr<dbRURIVerw> SERVER_RECHVERW;
    std::unique_ptr<dbMahnung> SERVER_MAHNUNG;
    std::unique_ptr<dbM_Frist> SERVER_M_FRIST;
    std::unique_ptr<dunning::WriteBatch> m_batch;
    std::unique_ptr<dbkunden> m_kunden;
    // The level records and salutations, read once per run; the current level.
    QHash<QString, dunning::LevelRecord> m_levels;
    const dunning::LevelRecord* m_level = nullptr;
    struct Salutation {
        QString letter;  // A_ANBRIEF
        bool alone;      // A_ANSCHL: the letter form without the last name
    };
    QHash<QString, Salutation> m_salutations;
    QHash<QString, QString> m_anredeOf;  // customer number -> salutation line
    // TMAHN of the first M0 and M1 records, read before a run uses them.
    int TAGE_M0 = 0;
    int TAGE_M1 = 0;
    bool NUR_WERKTAGE = false;
    dunning::WorkingDays m_werktage;
    QString m_zahlungstext;
    QSet<QString> m_reportedLevels;  // a missing level is reported once per run
    QStringList m_failures;          // steps that could not be written, for one box at the end
};
