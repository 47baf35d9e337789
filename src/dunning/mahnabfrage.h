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
// Entries of reminders and letters get a blank BE_FLAG (new, for the review of new entries);
// collection cases get BE_FLAG "Z" (for the collection window). The letter prints select an entry
// by its MAHN_ID; the windows take level texts from DunningLevels and the step fields and invoice
// markers from dunning_steps.h.
//
// Between stations: a step is taken under the invoice's record lock, after the step's field has
// been read again under that lock, and the entry number is drawn under the entry table's file lock,
// so two stations running at once make each entry once. Boxes go through the message service.
#pragma once

#include "dunning/dunning_steps.h"
#include "dunning/working_days.h"
#include "platform/runtime/date.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class dbAnrede;
class dbkunden;
class dbM_Frist;
class dbMahnung;
class dbRURIVerw;

class MAHNABFRAGE {
public:
    // lForce unset counts as false; cRuriNr empty: the run over the look-back window, otherwise the
    // read-only mode for that invoice. `today` is the day the run takes for today.
    explicit MAHNABFRAGE(std::optional<bool> lForce = {}, const QString& cRuriNr = {},
                         platform::runtime::Date today = platform::runtime::Date::today());
    ~MAHNABFRAGE();
    MAHNABFRAGE(const MAHNABFRAGE&) = delete;
    MAHNABFRAGE& operator=(const MAHNABFRAGE&) = delete;

    // The read-only mode's text: the label and due date of the invoice's next pending step, or of its
    // collection hand-over once letter 3 is taken. Empty when there is none, when automatic dunning
    // is off, and for an invoice that is paid, undated or no longer dunned (marker 9.999).
    QString ZAHLUNGSTEXT() const { return m_zahlungstext; }

    // The working-day shift of due dates and deadlines (see WorkingDays::next).
    platform::runtime::Date WERKTAGE(platform::runtime::Date dDate);
    // The letter salutation of a customer: the salutation's letter form and "," when A_ANSCHL is set,
    // else the letter form, a blank, the last name and ","; empty when the customer or the
    // salutation is not found. The customer and salutation tables stay open for the next call.
    QString ANREDE(const QString& cKunNr);

private:
    // The run over the invoices dated dFrom to today: takes every due step, then shows one summary
    // of the entries written and committed, and one box naming the steps that could not be written.
    void DAT_INIT(platform::runtime::Date dFrom);
    // The read-only mode for one invoice: sets the payment text, writes nothing.
    void DAT_INIT_NUR_LESEN(const QString& cRuriNr);
    // Moves the level table to the first record of the level code; whether that level is switched
    // on. A missing level is reported once per run ("Falsche ART").
    bool FRISTSEEK(const QString& cLevel);
    // Takes the step of the current invoice: under the invoice's record lock, when the step is still
    // open, appends and commits the entry, then stamps today into the step's date field (only
    // I_R_LB_PRN for a collection case). When either cannot be written, neither stays. True when
    // both were committed.
    bool MAHNANLEGEN(const dunning::StepInfo& step, platform::runtime::Date dDue);
    // Appends the new entry with the next entry number, drawn under the entry table's file lock,
    // which stays held for the caller to fill and commit the entry. Empty when nothing was appended.
    QString MAHNNUM();

    void closeTables();
    void readDayCounts();
    bool dunned() const;
    std::optional<platform::runtime::Date> dueDate(const dunning::StepInfo& step);
    bool writeEntry(const dunning::StepInfo& step, platform::runtime::Date dDue);
    bool stampInvoice(const dunning::StepInfo& step);
    void dropEntry(std::uint32_t recno);
    void showSummary(const std::array<int, 5>& counts) const;
    void showFailures() const;

    platform::runtime::Date m_today;
    std::unique_ptr<dbRURIVerw> SERVER_RECHVERW;
    std::unique_ptr<dbMahnung> SERVER_MAHNUNG;
    std::unique_ptr<dbM_Frist> SERVER_M_FRIST;
    std::unique_ptr<dbkunden> m_kunden;
    std::unique_ptr<dbAnrede> m_anreden;
    // TMAHN of the first M0 and M1 records, read before a run uses them.
    int TAGE_M0 = 0;
    int TAGE_M1 = 0;
    bool NUR_WERKTAGE = false;
    dunning::WorkingDays m_werktage;
    QString m_zahlungstext;
    QSet<QString> m_reportedLevels;  // a missing level is reported once per run
    QStringList m_failures;          // steps that could not be written, for one box at the end
};
