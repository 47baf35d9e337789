/*
 * Drives the dunning controls of an invoice from two sources: the date fields of the invoice
 * record decide which buttons are enabled, while the dbMahnung entries supply the letters and
 * fees. A level and an invoice number lead to an entry's id, the id to the printed letter, and a
 * successful print to a status written back to that entry. Entries are read through a table opened
 * for the single call and closed again, whereas the invoice table belongs to the window and is
 * used at its current record.
 */
#include "invoices/dunning_actions.h"

#include "db/settings/dbmahnung.h"
#include "dunning/dunning_steps.h"
#include "dunning/mahnabfrage.h"
#include "invoices/dlgmahngebuehrbuchen.h"
#include "platform/gui/form_page.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/record_writer.h"

#include <QLabel>
#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {

const QString kCollection = QStringLiteral("IK");

// Neither "M0" nor "IK" counts here, so these levels do not enable the fee button and never supply
// the fee to book.
bool isLetter(const QString& stufe)
{
    return stufe == QLatin1String("M1") || stufe == QLatin1String("M2") || stufe == QLatin1String("M3");
}

// Walks the invoice's entries in entry order; `visit` sees each entry and returns false to stop.
void forEachEntry(const QString& rechnum, const std::function<bool(dbMahnung&)>& visit)
{
    // A table object of its own keeps this walk from moving any record position the window works
    // with.
    dbMahnung entries;
    entries.forEachOfInvoice(rechnum, visit);
    entries.Close();
}

} // namespace

// Window, table and page are kept as references, so all three must outlive this object.
DunningActions::DunningActions(QWidget& window, dbRURIVerw& invoices, platform::gui::FormPage& editPage,
                               std::function<bool()> saveWin)
    : m_window(window), m_invoices(invoices), m_page(editPage), m_saveWin(std::move(saveWin))
{
}

QString DunningActions::rechnum() const
{
    // At end of file there is no current invoice, and callers get an empty number instead of field
    // contents.
    return m_invoices.EoF() ? QString() : m_invoices.I_RECHNUM.value();
}

dunning::DunningLetter& DunningActions::letter(const QString& level)
{
    // Only "IK" selects the collection report; every other level, "M0" included, shares the
    // general one.
    return level == kCollection ? m_collection : m_letters;
}

bool DunningActions::MAHNBOTTENCHECK()
{
    const auto button = [this](const QString& name) { return m_page.control<QPushButton>(name); };
    button(QStringLiteral("PSHMAHNBUCH"))->setEnabled(false);
    bool reminder = false;
    bool letters = false;
    for (const dunning::StepInfo& step : dunning::steps()) {
        const QString stufe = QString::fromLatin1(step.stufe);
        // A level counts as reached when its date field on the invoice is filled; at end of file
        // none is, so every letter button goes off.
        const bool reached = !m_invoices.EoF() && !m_invoices.FIELDGET(step.dateField).toDate().isEmpty();
        button(QStringLiteral("PSH") + stufe)->setEnabled(reached);
        if (reached && step.step == dunning::Step::Erinnerung)
            reminder = true;
        if (reached && isLetter(stufe))
            letters = true;
    }
    button(QStringLiteral("PSHMAHNBUCH"))->setEnabled(letters);
    // A step that is neither the reminder nor M1 to M3 still gets its button enabled above, but
    // does not make the result true.
    return reminder || letters;
}

QString DunningActions::letterId(const QString& rechnum, const QString& level)
{
    QString id;
    forEachEntry(rechnum, [&](dbMahnung& entry) {
        // True means go on to the next entry, false stops at the first match. With entries M1, M2,
        // M2 and level "M2", the id of the second entry is returned.
        if (entry.STUFE.value().toText().trimmed() != level)
            return true;
        id = entry.MAHN_ID.value().toText();
        return false;
    });
    return id;
}

void DunningActions::M_DRUCKEN(const QString& level, const QString& rechnum)
{
    const QString id = letterId(rechnum, level);
    // The button follows the date on the invoice, not the entry, so the entry can be gone while
    // its button is still enabled.
    if (id.trimmed().isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Dieser Eintrag wurde im Mahnwesen gelöscht!"));
        return;
    }
    // The main window owns the preview. Looking at a letter from here does not mark it as printed;
    // printing it or saving it as PDF does.
    if (letter(level).print(m_window.window(), id))
        markPrinted(id);
}

void DunningActions::markPrinted(const QString& mahnId)
{
    // The entry is sought afresh by its id; when it is not found, nothing is written.
    dbMahnung entries;
    if (entries.SETORDER(QStringLiteral("M01")) && entries.SEEK(FieldValue(mahnId))) {
        // Only an entry still waiting in its review window, with no decision taken on it yet.
        const QString flag = entries.BE_FLAG.value().toText().trimmed();
        // Blank gives the word for a new entry and "Z" the one for a collection case. Any other
        // flag gives an empty word, which the test below takes as nothing to write.
        const QString word = flag.isEmpty()                ? QString::fromUtf8(dunning::kNeuGedruckt)
                             : flag == QLatin1String("Z") ? QString::fromUtf8(dunning::kInkassoGedruckt)
                                                          : QString();
        if (!word.isEmpty() && entries.BE_STATUS.value().toText().trimmed().isEmpty())
            RecordWriter(entries).write(QStringLiteral("BE_STATUS"), word);
    }
    entries.Close();
}

std::optional<DunningActions::LatestLetter> DunningActions::latestLetter(const QString& rechnum)
{
    std::optional<LatestLetter> latest;
    // The visitor never stops the walk, so each further letter replaces the one before. Entries
    // M1, M2, IK leave the text and fee of M2.
    forEachEntry(rechnum, [&](dbMahnung& entry) {
        if (isLetter(entry.STUFE.value().toText().trimmed()))
            latest = LatestLetter{entry.T_STUFE.value().toText().trimmed(), entry.MAHNGEB.value().toNumber()};
        return true;
    });
    return latest;
}

void DunningActions::PSHMAHNBUCH()
{
    if (m_invoices.EoF())
        return;
    const std::optional<LatestLetter> latest = latestLetter(rechnum());
    if (!latest)
        return;
    // An empty date is shown as blank text in the dialog.
    const Date booked = m_invoices.I_ANGE_DAT.value();
    const DLGMAHNGEBUEHRBUCHEN::Shown shown{
        latest->stufe, QString::fromStdString(platform::runtime::str(latest->mahngeb, 7, 2)),
        m_invoices.I_WAEHRUNG.value().trimmed(),
        QString::fromStdString(platform::runtime::str(m_invoices.I_ANGEZ.value(), 5, 2)),
        booked.isEmpty() ? QString() : QString::fromStdString(booked.toGerman())};
    m_saveWin();
    DLGMAHNGEBUEHRBUCHEN dialog(&m_window, shown);
    dialog.Show();
    // Stored as typed: no VAT, no dunning entry changes.
    if (dialog.WAHL() == 1)
        RecordWriter(m_invoices).write({{QStringLiteral("I_ANGE_DAT"), dialog.DATUM()},
                                        {QStringLiteral("I_ANGEZ"), dialog.BETRAG()}});
}

void DunningActions::ZEIGE_NAECHSTES_MAHNDATUM()
{
    // Without an invoice number the label is cleared, so the status of the invoice shown before
    // does not linger.
    const QString nummer = rechnum();
    m_page.control<QLabel>(QStringLiteral("TXTMAHNSTATUS"))
        ->setText(nummer.trimmed().isEmpty() ? QString() : MAHNABFRAGE({}, nummer).ZAHLUNGSTEXT());
}
