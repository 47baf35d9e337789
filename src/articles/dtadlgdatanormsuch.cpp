/*
 * Lets the user choose one supplier article and keeps its values for the caller. Searching and the
 * four movement commands move the table; the dialog observes the table's server and renews its
 * caption after each reported move. PSHUEBERGABE copies the current record and is the only place
 * that clears m_abbruch. PSHENDE turns that flag into the dialog's result, so every other way
 * through it counts as a cancel.
 */
#include "articles/dtadlgdatanormsuch.h"

#include "shell/search_seek.h"
#include "util/getsysdbf.h"
#include "util/system_helpers.h"

#include <QRegularExpression>

using platform::dataserver::Notification;

namespace {

std::vector<SearchOrder> searchOrders()
{
    return {{QStringLiteral("Position "), QStringLiteral("A02"), QString(10, QLatin1Char('X'))},
            {QStringLiteral("Match    "), QStringLiteral("A07"), QString(15, QLatin1Char('X'))},
            {QStringLiteral("Text     "), QStringLiteral("A09"), QString(10, QLatin1Char('X'))}};
}

} // namespace

DTADLGDATANORMSUCH::DTADLGDATANORMSUCH(QWidget* owner)
    : DTADLGDATANORMSUCH_VO(owner)
{
    addCommands<DTADLGDATANORMSUCH>({{"PSHUEBERGABE", &DTADLGDATANORMSUCH::PSHUEBERGABE},
                                     {"PSHENDE", &DTADLGDATANORMSUCH::PSHENDE},
                                     {"PSHABBRUCH", &DTADLGDATANORMSUCH::PSHABBRUCH},
                                     {"PSHTOP", &DTADLGDATANORMSUCH::PSHTOP},
                                     {"PSHEND", &DTADLGDATANORMSUCH::PSHEND},
                                     {"PSHNEXT", &DTADLGDATANORMSUCH::PSHNEXT},
                                     {"PSHRUECK", &DTADLGDATANORMSUCH::PSHRUECK}});
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")),
                               control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE")), datanorm(), searchOrders(),
                               [this](const SearchOrder&, const QString& text) { return seekUpperCased(datanorm(), text); });
    m_search->moveWithKeys(listPage().grid());
    setWindowTitle(QStringLiteral("  D A T A N O R M S U C H E  "));
    setDefaultCommand(QStringLiteral("PSHUEBERGABE"));
    // Attached last, so the general title set above stays until the table next moves.
    datanorm().server().attach(this);
}

DTADLGDATANORMSUCH::~DTADLGDATANORMSUCH()
{
    // The base class and its table are destroyed after this body, so the observer must be removed
    // while the server still exists.
    datanorm().server().detach(this);
}

void DTADLGDATANORMSUCH::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    if (what == Notification::RecordMoved)
        showCaption();
}

void DTADLGDATANORMSUCH::showCaption()
{
    // There is no record to describe at the end of the table, so the last caption stays.
    if (datanorm().EoF())
        return;
    // Strips trailing spaces only. A name stored as blanks becomes empty and shows as "Alle
    // Firmen", while "ABC  " gives "Firma : ABC".
    const QString firma = datanorm().FIRMA.value().toText().remove(QRegularExpression(QStringLiteral(" +$")));
    const QString text = datanorm().D_TEXT.value().toText();
    setWindowTitle(firma.isEmpty() ? QStringLiteral("Alle Firmen    ") + text
                                   : QStringLiteral("Firma : ") + firma + QStringLiteral("  |  ") + text);
}

double DTADLGDATANORMSUCH::DATA_MWST()
{
    return GETSYSDBF(QStringLiteral("S_N3")).toNumber();
}

void DTADLGDATANORMSUCH::PSHUEBERGABE()
{
    // A position number made of blanks counts as missing; the picker then stays open with nothing
    // copied.
    if (datanorm().EoF() || datanorm().POSITION.value().toText().trimmed().isEmpty())
        return;
    m_firma = datanorm().FIRMA.value().toText();
    // The quantity doesn't come from the record: a position taken over starts with 1.
    m_anzahl = 1;
    m_position = datanorm().POSITION.value().toText();
    m_ctext = datanorm().D_TEXT.value().toText();
    m_netto = datanorm().NETTO.value().toNumber();
    // The VAT rate comes from the settings record, not from the supplier article.
    m_mwst = DATA_MWST();
    m_einheit = datanorm().EINHEIT.value().toText();
    m_match = datanorm().MATCH.value().toText();
    // Must be cleared before PSHENDE, which would otherwise return Rejected.
    m_abbruch = false;
    PSHENDE();
}

void DTADLGDATANORMSUCH::PSHENDE()
{
    done(m_abbruch ? Rejected : Accepted);
}

void DTADLGDATANORMSUCH::PSHABBRUCH()
{
    // The flag is still true here, because clearing it goes together with ending the dialog; the
    // result is therefore Rejected.
    PSHENDE();
}

void DTADLGDATANORMSUCH::PSHTOP()
{
    datanorm().GoTop();
}

void DTADLGDATANORMSUCH::PSHEND()
{
    datanorm().GoBottom();
}

void DTADLGDATANORMSUCH::PSHNEXT()
{
    // Past the last record it beeps instead of skipping further; PSHRUECK does the same before the
    // first one.
    if (datanorm().EoF())
        DoneBeep();
    else
        datanorm().Skip(1);
}

void DTADLGDATANORMSUCH::PSHRUECK()
{
    if (datanorm().BoF())
        DoneBeep();
    else
        datanorm().Skip(-1);
}
