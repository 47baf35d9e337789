/*
 * Offers the article table in a modal dialog and keeps copies of the chosen record's values for
 * the caller. The constructor places the table, ties the search field to it and sets up the grid;
 * from then on the table's current record is the choice. PSHUEBER copies that record into the
 * members, checks the requesting slot and ends through PSHENDE or PSHABBRUCH. Callers must test
 * ABBRUCH() before using a result, as a hand-over that turns into a cancel may already have filled
 * some members.
 */
#include "articles/dlgdtamietartsuch.h"

#include "db/master/dbkunden.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/record_refresh.h"
#include "shell/search_seek.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// Who may ask for an article, by target slot: the customer window's special-price slots, a new
// order or invoice position (which is offered the customer's special price), the quick rows. The
// asking window writes what it takes over; any other slot gets nothing.
struct HandOver {
    // Both ends of the range are included, so a single slot such as 199 has first equal to last.
    std::uint32_t first;
    std::uint32_t last;
    bool customerPrice;
};
constexpr HandOver kHandOvers[] = {
    {31, 35, false},
    {199, 199, true},
    {51, 60, false},
};

// Returns a row of the constant table, which stays valid, or null for a slot outside the ranges:
// 35 finds the first row, 36 finds none and makes PSHUEBER cancel.
const HandOver* handOverFor(std::uint32_t slot)
{
    for (const HandOver& row : kHandOvers)
        if (slot >= row.first && slot <= row.last)
            return &row;
    return nullptr;
}

std::vector<SearchOrder> searchOrders()
{
    return {{QStringLiteral("MietArtikelkurzname "), QStringLiteral("A02"), QString(15, QLatin1Char('X'))},
            {QStringLiteral("MietArtikelnummer   "), QStringLiteral("A01"), QString(10, QLatin1Char('X'))}};
}

QString price(double value)
{
    return QString::fromStdString(platform::runtime::str(value, 9, 2));
}

} // namespace

DLGDTAMIETARTSUCH::DLGDTAMIETARTSUCH(const ArticlePickRequest& request)
    : MA_DLGDTAMIETARTSUCH2_VO(request.owner ? request.owner : request.parent)
    , m_slot(request.slot)
    , m_customer(request.customer)
    , m_source(artikel())
{
    addCommands<DLGDTAMIETARTSUCH>({{"PSHLEER", &DLGDTAMIETARTSUCH::PSHLEER},
                                    {"PSHABBRUCH", &DLGDTAMIETARTSUCH::PSHABBRUCH}});
    // Registered through a lambda because PSHUEBER takes a bool; the call here leaves it at false,
    // the normal hand-over.
    addCommand(QStringLiteral("PSHUEBER"), [this] { PSHUEBER(); });
    bool preset = false;
    if (!request.preset.isEmpty()) {
        // The preset is an article number, so the number order must be active before the seek. A
        // failed seek leaves preset false.
        artikel().SETORDER(QStringLiteral("A01"));
        preset = artikel().SEEK(platform::dataserver::FieldValue(request.preset), false);
    }
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")),
                               control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE")), artikel(), searchOrders(),
                               [this](const SearchOrder&, const QString& text) { return seekUpperCased(artikel(), text); });
    // The search order keeps the preset article; without one the list starts at its top.
    if (!preset)
        artikel().GoTop();
    setWindowTitle(QStringLiteral(" Artikelauswahl: "));
    // PSHLEER() reads this state back, so the rule for slot 199 is decided here alone.
    control<QPushButton>(QStringLiteral("PSHLEER"))->setEnabled(m_slot != 199);
    INITGRID();
    m_search->moveWithKeys(grid());
    setDefaultCommand(QStringLiteral("PSHUEBER"));
}

DLGDTAMIETARTSUCH::~DLGDTAMIETARTSUCH()
{
    // m_source is a member and is destroyed before the base class with its grid, so the grid has
    // to let go of it first.
    grid()->use(nullptr);
}

void DLGDTAMIETARTSUCH::INITGRID()
{
    openTableColumns(*grid(), m_source, columns());
    grid()->setVariableRowHeights(true);
    // The chosen row stays marked while the search field has the focus.
    QPalette palette = grid()->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid()->setPalette(palette);
    connect(grid(), &platform::gui::GridBrowser::cellDoubleClicked, this, [this] { PSHUEBER(); });
}

void DLGDTAMIETARTSUCH::PSHUEBER(bool empty)
{
    QString artNr;
    QString kurztext;
    // Tested before a field is read. The empty article doesn't use the record and skips the test.
    if (!empty && RecordRefresh::deletedElsewhere(artikel())) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
        RecordRefresh::leaveDeleted(artikel());
        return;
    }
    if (empty) {
        // Number and short text stay empty here, and the other members still hold their initial
        // values.
        m_preis = 0;
    } else if (!artikel().EoF()) {
        artNr = artikel().A_ART_NR.value();
        kurztext = artikel().A_KURZTEXT.value();
        m_preis = artikel().A_PREIS.value();
        m_aktBest = artikel().A_AKT_BEST.value();
        m_leer2 = artikel().A_LEER2.value();
        m_artId = std::uint32_t(artikel().A_ART_ID.value());
        m_mwst = artikel().A_MWST.value();
        m_text = artikel().A_TEXT.value();
        m_einheit = artikel().A_EINHEIT.value();
        m_haendler = artikel().A_INFO1.value();
        m_bilder = artikel().A_BILDER.value();
    }
    const HandOver* row = handOverFor(m_slot);
    // At the end of the table artNr was never filled, so an empty list also ends as a cancel. The
    // empty article passes the number test but still needs a known slot.
    if ((artNr.trimmed().isEmpty() && !empty) || !row) {
        PSHABBRUCH();
        return;
    }
    // Must follow the copying above, because it compares with m_preis and may replace it.
    if (row->customerPrice && !empty)
        SUCHKUNDENPREIS();
    // Set only once the hand-over is certain, so a cancelled picker returns both empty.
    m_artNr = artNr;
    m_kurztext = kurztext;
    PSHENDE();
}

void DLGDTAMIETARTSUCH::PSHLEER()
{
    // An order or invoice position always comes from an article.
    if (control<QPushButton>(QStringLiteral("PSHLEER"))->isEnabled())
        PSHUEBER(true);
}

void DLGDTAMIETARTSUCH::SUCHKUNDENPREIS()
{
    if (m_customer.trimmed().isEmpty())
        return;
    dbkunden customers;
    // The customer table is open just for this lookup and closed again before the question waits
    // for the user.
    customers.SuspendNotification();
    const std::optional<double> special = customers.specialPrice(m_customer, artikel().A_ART_NR.value());
    customers.ResetNotification();
    customers.Close();
    if (!special)
        return;
    // With a selling price of 20.00 and a special price of 17.50, Yes sets m_preis to 17.50 and
    // another answer keeps 20.00. The hand-over goes on either way.
    if (platform::gui::questionBox(QStringLiteral("KUNDENREIS"),
                                   QStringLiteral("Soll der Kundenpreis übernommen werden?\r\nKUNDENREIS   = ")
                                       + price(*special) + QStringLiteral("\r\nArtikelPREIS = ") + price(m_preis),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        m_preis = *special;
}

void DLGDTAMIETARTSUCH::PSHENDE()
{
    // m_abbruch starts as true, so the picker counts as cancelled until this line; it has to be
    // cleared before accept() ends the dialog.
    m_abbruch = false;
    accept();
}

void DLGDTAMIETARTSUCH::PSHABBRUCH()
{
    m_abbruch = true;
    reject();
}
