#include "dunning/mahnabfrage.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbanrede.h"
#include "db/master/dbkunden.h"
#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"
#include "dunning/dunning_levels.h"
#include "dunning/run_progress.h"
#include "dunning/write_batch.h"
#include "platform/gui/message_service.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using dunning::DunningLevels;
using dunning::hasMarker;
using dunning::Step;
using dunning::StepInfo;
using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;
using platform::runtime::Date;

namespace {

const QString kByDate = QStringLiteral("I07");
const QString kByNumber = QStringLiteral("I03");
const QString kCustomerByNumber = QStringLiteral("K01");
const QString kCollectionRemark = QStringLiteral("Gemahnter und trozdem nicht bezahlter Rechnungsbetrag.");
// The failure box names this many steps, then how many more there were.
constexpr int kFailuresNamed = 10;

QString german(Date date)
{
    return QString::fromStdString(date.toGerman());
}

FieldValue keyOf(Date date)
{
    return FieldValue(QString::fromStdString(date.toKey()));
}

} // namespace

MAHNABFRAGE::MAHNABFRAGE(std::optional<bool> lForce, const QString& cRuriNr, Date today)
    : m_today(today)
{
    bool automatic = false;
    int lookBack = 0;
    {
        dbSYSdbf settings;
        if (settings.Used()) {
            if (settings.GoTop() && !settings.EoF()) {
                automatic = settings.S_L1.value();
                NUR_WERKTAGE = settings.S_L2.value();
                lookBack = static_cast<int>(settings.S_N10.value());
            }
            settings.Close();
        }
    }
    if (!automatic && !lForce.value_or(false))
        return;

    SERVER_RECHVERW = std::make_unique<dbRURIVerw>();
    SERVER_MAHNUNG = std::make_unique<dbMahnung>();
    SERVER_M_FRIST = std::make_unique<dbM_Frist>();
    if (SERVER_RECHVERW->Used() && SERVER_MAHNUNG->Used() && SERVER_M_FRIST->Used()) {
        if (cRuriNr.isEmpty()) {
            if (SERVER_RECHVERW->SETORDER(kByDate))
                DAT_INIT(m_today.addDays(-lookBack), lookBack);
        } else if (SERVER_RECHVERW->SETORDER(kByNumber)) {
            DAT_INIT_NUR_LESEN(cRuriNr);
        }
    }
    closeTables();
}

MAHNABFRAGE::~MAHNABFRAGE()
{
    closeTables();
}

void MAHNABFRAGE::closeTables()
{
    const auto close = [](auto& table) {
        if (table && table->Used())
            table->Close();
        table.reset();
    };
    m_batch.reset();
    close(SERVER_M_FRIST);
    close(SERVER_MAHNUNG);
    close(SERVER_RECHVERW);
    close(m_kunden);
}

void MAHNABFRAGE::DAT_INIT(Date dFrom, int lookBack)
{
    readLevels();
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    invoices.SuspendNotification();
    std::array<int, 5> counts{};
    bool cancelled = false;
    if (invoices.ORDERSCOPE(ScopeEnd::Top, keyOf(dFrom)) && invoices.ORDERSCOPE(ScopeEnd::Bottom, keyOf(m_today))
        && invoices.GoTop()) {
        dunning::RunProgress progress(invoices);
        m_batch = std::make_unique<dunning::WriteBatch>(*SERVER_MAHNUNG, invoices);
        while (!invoices.EoF()) {
            if (progress.cancelled()) {
                cancelled = true;
                break;
            }
            bool taken = false;
            if (dunned()) {
                const std::optional<Due> due = nextStep();
                taken = due && due->date <= m_today && MAHNANLEGEN(*due->step);
                if (taken)
                    ++counts[static_cast<std::size_t>(due->step->step)];
            }
            m_batch->invoiceDone(taken);
            if (!invoices.Skip(1))
                break;
        }
        m_batch.reset();
    }
    invoices.ResetNotification();
    showSummary(counts, dFrom, lookBack, cancelled);
    showFailures();
}

void MAHNABFRAGE::DAT_INIT_NUR_LESEN(const QString& cRuriNr)
{
    m_zahlungstext.clear();
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    const QString number = cRuriNr.trimmed().toUpper();
    if (!invoices.SEEK(FieldValue(number)) || invoices.I_RECHNUM.value().trimmed().toUpper() != number || !dunned())
        return;
    readLevels();
    if (const std::optional<Due> due = nextStep())
        m_zahlungstext = QString::fromUtf8(due->step->dueLabel) + german(due->date);
}

bool MAHNABFRAGE::FRISTSEEK(const QString& cLevel)
{
    const auto found = m_levels.constFind(cLevel.trimmed());
    m_level = found == m_levels.constEnd() ? nullptr : &*found;
    if (!m_level) {
        if (!m_reportedLevels.contains(cLevel)) {
            m_reportedLevels.insert(cLevel);
            if (m_batch)
                m_batch->end();
            platform::gui::infoBox(QStringLiteral("Falsche ART"), cLevel);
        }
        return false;
    }
    return m_level->on;
}

bool MAHNABFRAGE::MAHNANLEGEN(const StepInfo& step)
{
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    const QString number = invoices.I_RECHNUM.value().trimmed();
    bool made = false;
    m_batch->open();
    if (m_batch->lockInvoice()) {
        // The lock read the record again: another station may have taken the step, excluded the
        // invoice or booked its payment since the scan read it.
        if (!dunned() || !invoices.FIELDGET(step.dateField).toDate().isEmpty()) {
            invoices.UNlock();
            return false;
        }
        // A run that ended between the entry and the stamp left its letter: it is stamped now, not
        // made a second time.
        if (const Date left = letterLeftBehind(step); !left.isEmpty()) {
            made = stampInvoice(step, left);
        } else {
            made = writeEntry(step);
            if (made && !stampInvoice(step, m_today)) {
                m_batch->end();
                dropEntry(SERVER_MAHNUNG->RECNO());
                made = false;
            }
        }
        invoices.UNlock();
    }
    if (!made) {
        m_batch->end();
        m_failures << number + QStringLiteral(": ") + QString::fromUtf8(step.title);
    }
    return made;
}

QString MAHNABFRAGE::MAHNNUM()
{
    return m_batch->appendEntry();
}

QString MAHNABFRAGE::ANREDE(const QString& cKunNr)
{
    const QString number = cKunNr.trimmed().toUpper();
    if (number.isEmpty())
        return {};
    if (const auto known = m_anredeOf.constFind(number); known != m_anredeOf.constEnd())
        return *known;
    if (!m_kunden) {
        m_kunden = std::make_unique<dbkunden>();
        if (m_kunden->Used())
            m_kunden->SETORDER(kCustomerByNumber);
        readSalutations();
    }
    QString line;
    dbkunden& customers = *m_kunden;
    if (customers.Used() && customers.SEEK(FieldValue(number)) && customers.K_NUMMER.value().trimmed().toUpper() == number) {
        const auto form = m_salutations.constFind(customers.K_ANREDE.value().trimmed());
        if (form != m_salutations.constEnd())
            line = form->alone ? form->letter + QLatin1Char(',')
                               : form->letter + QLatin1Char(' ') + customers.K_NACHNAME.value().trimmed() + QLatin1Char(',');
    }
    m_anredeOf.insert(number, line);
    return line;
}

// The salutation table in record order; the first record of a salutation counts.
void MAHNABFRAGE::readSalutations()
{
    dbAnrede salutations;
    if (!salutations.Used() || !salutations.GoTop())
        return;
    for (; !salutations.EoF(); salutations.Skip(1)) {
        const QString word = salutations.A_ANREDE.value().toText().trimmed();
        if (!m_salutations.contains(word))
            m_salutations.insert(word, {salutations.A_ANBRIEF.value().toText().trimmed(), salutations.A_ANSCHL.value().toLogic()});
    }
    salutations.Close();
}

Date MAHNABFRAGE::WERKTAGE(Date dDate)
{
    return m_werktage.next(dDate);
}

void MAHNABFRAGE::readLevels()
{
    m_levels = DunningLevels::records(*SERVER_M_FRIST);
    TAGE_M0 = m_levels.value(QStringLiteral("M0")).days;
    TAGE_M1 = m_levels.value(QStringLiteral("M1")).days;
}

// Dated, something open (so neither paid nor cancelled) and not excluded from dunning.
bool MAHNABFRAGE::dunned() const
{
    const dbRURIVerw& invoices = *SERVER_RECHVERW;
    return !invoices.I_RURI_DAT.value().isEmpty() && !hasMarker(invoices.I_MWST.value(), dunning::kNichtMehrMahnen)
           && invoices.openAmount() > Money();
}

// The step after the last one the current invoice has taken, passing over levels that are switched
// off (or missing), and the day it falls due: its level's days after the invoice date, but not before
// the day after the deadline of the letter before, shifted to a working day when the settings ask
// for it. None when every step is taken. The level of the step stays current for MAHNANLEGEN.
std::optional<MAHNABFRAGE::Due> MAHNABFRAGE::nextStep()
{
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    const auto& all = dunning::steps();
    std::size_t next = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!invoices.FIELDGET(all[i].dateField).toDate().isEmpty())
            next = i + 1;
    const Date earlier = next > 0 ? deadlineOf(all[next - 1]) : Date();
    for (; next < all.size(); ++next) {
        const StepInfo& step = all[next];
        if (step.step == Step::Inkasso && invoices.I_MAHN_3.value().isEmpty())
            return std::nullopt;
        if (!FRISTSEEK(QString::fromUtf8(step.level)))
            continue;
        int days = m_level->days;
        // A reminder turned into letter 1 brings the later steps forward by the days between the two.
        if (step.step >= Step::Mahnung2 && hasMarker(invoices.I_MWST.value(), dunning::kErinnerungWurdeMahnung))
            days -= std::max(0, TAGE_M1 - TAGE_M0);
        if (step.step == Step::Inkasso)
            days += m_level->daysToPay + 1;
        Date due = invoices.I_RURI_DAT.value().addDays(days);
        if (!earlier.isEmpty() && due <= earlier)
            due = earlier.addDays(1);
        return Due{&step, workingDay(due)};
    }
    return std::nullopt;
}

// The deadline the letter of a step taken earlier set the current invoice: that of its latest entry,
// or (its entry deleted) the step's date plus its level's days to pay.
Date MAHNABFRAGE::deadlineOf(const StepInfo& step)
{
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    Date deadline;
    const QString stufe = QString::fromLatin1(step.stufe);
    SERVER_MAHNUNG->forEachOfInvoice(invoices.I_RECHNUM.value(), [&](dbMahnung& entry) {
        if (entry.STUFE.value().toText().trimmed() == stufe && !entry.FRIST_AB.value().toDate().isEmpty())
            deadline = entry.FRIST_AB.value().toDate();
        return true;
    });
    if (!deadline.isEmpty())
        return deadline;
    const Date taken = invoices.FIELDGET(step.dateField).toDate();
    const auto level = m_levels.constFind(QString::fromLatin1(step.level));
    if (taken.isEmpty() || level == m_levels.constEnd())
        return taken;
    return workingDay(taken.addDays(level->daysToPay));
}

Date MAHNABFRAGE::workingDay(Date date)
{
    return NUR_WERKTAGE ? WERKTAGE(date) : date;
}

// The date of a live entry of the step for the current invoice, whose step field is still empty;
// the empty date when there is none.
Date MAHNABFRAGE::letterLeftBehind(const StepInfo& step)
{
    Date made;
    const QString stufe = QString::fromLatin1(step.stufe);
    SERVER_MAHNUNG->forEachOfInvoice(SERVER_RECHVERW->I_RECHNUM.value(), [&](dbMahnung& entry) {
        if (entry.STUFE.value().toText().trimmed() != stufe)
            return true;
        made = entry.M_DATUM.value().toDate().isEmpty() ? m_today : entry.M_DATUM.value().toDate();
        return false;
    });
    return made;
}

// Appends and commits the entry of the step for the current invoice and the current level record.
// False when nothing was appended or the entry could not be written; a half-written entry is
// deleted again.
bool MAHNABFRAGE::writeEntry(const StepInfo& step)
{
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    const dunning::LevelRecord& level = *m_level;
    // The letter is dated today and gives its level's days to pay from today.
    const Date deadline = workingDay(m_today.addDays(level.daysToPay));
    dunning::LetterTexts letter = level.texts;
    letter.after = dbMahnung::ReplaceDeadline(letter.after, deadline);
    const QString salutation = ANREDE(invoices.I_KUNNR.value());

    if (MAHNNUM().isEmpty())
        return false;
    dbMahnung& entries = *SERVER_MAHNUNG;
    // Texts made here may outgrow their fields (a deadline is longer than its placeholder).
    const auto text = [&entries](const db::Field& field, const QString& value) {
        return FieldValue(value.left(entries.FIELDLEN(field.name())));
    };
    std::vector<std::pair<db::Field*, FieldValue>> values{
        {&entries.TITEL, text(entries.TITEL, letter.subject)},
        {&entries.V_TEXT, text(entries.V_TEXT, letter.before)},
        {&entries.N_TEXT, text(entries.N_TEXT, letter.after)},
        {&entries.VORLAGE, level.vorlage},
        {&entries.STUFE, FieldValue(step.stufe)},
        {&entries.T_STUFE, FieldValue(step.title)},
        {&entries.M_PRN, FieldValue(m_today)},
        {&entries.FRIST_AB, FieldValue(deadline)},
        {&entries.M_DATUM, FieldValue(m_today)},
        {&entries.TAGE, level.tmahn},
        {&entries.TAG_BEZ, level.tdrist},
        {&entries.MAHNGEB, level.mahngeb},
        {&entries.ANREDE, text(entries.ANREDE, salutation)},
        {&entries.RECHNR, FieldValue(invoices.I_RECHNUM.value())},
        {&entries.RECHDAT, FieldValue(invoices.I_RURI_DAT.value())},
        {&entries.KUNDENNAME, FieldValue(invoices.I_KUNNAME.value())},
        {&entries.KUNNR, FieldValue(invoices.I_KUNNR.value())},
        {&entries.RECHSUMME, FieldValue(invoices.I_BRU_RURI.value())},
        {&entries.I_ZAHLT, FieldValue(invoices.I_ZAHLT.value())},
        {&entries.I_DIFF, FieldValue(invoices.openAmount().value())},
    };
    if (step.step == Step::Inkasso) {
        // A collection case goes to the collection window, not to the review of new entries.
        values.insert(values.end(), {{&entries.BE_FLAG, FieldValue("Z")},
                                     {&entries.I_DATUM, FieldValue(m_today)},
                                     {&entries.I_BEMERK, FieldValue(kCollectionRemark)}});
    }
    bool written = true;
    for (auto& [field, value] : values)
        written = written && !field->assign(value).isNil();
    written = written && entries.Commit();
    if (!written)
        (void)entries.server().deleteRecord();  // still under the file lock of the append
    // A batch keeps the file lock; the record as committed stays current.
    if (!m_batch->holding())
        entries.UNlock();
    return written;
}

// Stamps the letter's date into the step's date field of the current, locked invoice and commits
// it. On failure the field is emptied again before the lock goes.
bool MAHNABFRAGE::stampInvoice(const StepInfo& step, Date letter)
{
    dbRURIVerw& invoices = *SERVER_RECHVERW;
    if (!invoices.FIELDPUT(step.dateField, FieldValue(letter)).isNil() && invoices.Commit())
        return true;
    invoices.FIELDPUT(step.dateField, FieldValue(Date()));
    return false;
}

void MAHNABFRAGE::dropEntry(std::uint32_t recno)
{
    dbMahnung& entries = *SERVER_MAHNUNG;
    if (entries.GoTo(recno))
        entries.DELETE();
}

void MAHNABFRAGE::showSummary(const std::array<int, 5>& counts, Date dFrom, int lookBack, bool cancelled) const
{
    const QString stopped = cancelled ? QStringLiteral("Der Mahnlauf wurde abgebrochen.\r\n\r\n") : QString();
    if (std::accumulate(counts.begin(), counts.end(), 0) == 0) {
        // Steps were due but could not be written: the box of the failures says so.
        if (!m_failures.isEmpty())
            return;
        if (cancelled) {
            platform::gui::infoBox(QStringLiteral("INFO Mahnwesen!"), stopped + QStringLiteral("Es wurde keine Mahnung erzeugt."));
            return;
        }
        platform::gui::infoBox(QStringLiteral("INFO Mahnwesen!"),
                               QStringLiteral("Es ist keine Mahnung fällig.\r\n\r\nGeprüft wurden die Rechnungen vom ")
                                   + german(dFrom) + QStringLiteral(" bis ") + german(m_today)
                                   + QStringLiteral(".\r\nDiesen Zeitraum bestimmt \"minus -Tage\" (")
                                   + QString::number(lookBack)
                                   + QStringLiteral(") in den Mahnungseinstellungen der Grunddaten."));
        return;
    }
    QString text = stopped + QStringLiteral("Es wurden erzeugt!\r\n");
    for (const StepInfo& step : dunning::steps()) {
        text += QStringLiteral("\r\n") + QString::fromUtf8(step.summaryLabel)
                + QStringLiteral("%1  ").arg(counts[static_cast<std::size_t>(step.step)], 3);
    }
    platform::gui::infoBox(QStringLiteral("INFO Mahnwesen!"), text);
}

void MAHNABFRAGE::showFailures() const
{
    if (m_failures.isEmpty())
        return;
    QString text = QStringLiteral("Diese Mahneinträge konnten nicht angelegt werden:");
    for (const QString& failure : m_failures.mid(0, kFailuresNamed))
        text += QStringLiteral("\r\nRechnung ") + failure;
    if (m_failures.size() > kFailuresNamed)
        text += QStringLiteral("\r\n… und %1 weitere").arg(m_failures.size() - kFailuresNamed);
    text += QStringLiteral("\r\n\r\nSie werden beim nächsten Mahnlauf erneut geprüft.");
    platform::gui::MessageBoxRequest box;
    box.title = QStringLiteral("ACHTUNG!");
    box.text = text;
    box.icon = platform::gui::MessageIcon::Warning;
    platform::gui::MessageService::current().showBox(box);
}
