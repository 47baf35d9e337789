/*
 * Runs the article window: commands arrive by name and act on the current record of the window's
 * one article table. The methods that open a pick list or a helper dialog first call SAVEWIN, so
 * that typed input is written, and give up when it fails or the table is at its end; what they
 * change goes through RecordWriter. Searching works on the list page only. New records are
 * appended with an id from SettingsCounters, and printing builds a request that the owner window
 * carries out.
 */
#include "articles/dtamietartikel.h"

#include "admin/global_text.h"
#include "articles/dtadlgbestand.h"
#include "articles/list_pick.h"
#include "db/base/settingscounters.h"
#include "platform/gui/message_service.h"
#include "shell/gross_price_dialog.h"
#include "shell/record_writer.h"
#include "shell/search_seek.h"
#include "shell/winshell.h"
#include "util/filldlg.h"
#include "util/getsysdbf.h"
#include "util/runden.h"

#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::gui::FieldChange;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// Must equal the name under which the base class adds the edit page, because selectEditPage finds
// the page by it.
const QString kEditPage = QStringLiteral("TABMIETARTIKELEDIT1");

// The short text stands first although its order is A02 and the article number's is A01; the
// sequence here is that of the choices, not of the order names.
std::vector<SearchOrder> searchOrders()
{
    return {{QStringLiteral("MietartikelKurztext  "), QStringLiteral("A02"), QString(30, QLatin1Char('X'))},
            {QStringLiteral("MietArtikelnummer    "), QStringLiteral("A01"), QString(10, QLatin1Char('X'))}};
}

// The fields a copy takes over from the current article.
constexpr const char* kCopied[] = {"A_MWST",     "A_ART_NR", "A_KURZTEXT", "A_TEXT",  "A_AKT_BEST",
                                   "A_PREIS",    "A_LEER2",  "A_INFO1",    "A_INFO2", "A_EINHEIT"};

} // namespace

DTAMIETARTIKEL::DTAMIETARTIKEL(WINSHELL* owner, std::unique_ptr<dbMiet_Art> articles)
    : DTAMIETARTIKEL_VO(owner, std::move(articles))
{
    // Links command names to methods. PSHDRUCKEN and NEUEINGABE are missing from the table because
    // they are overrides that the base class calls.
    addCommands<DTAMIETARTIKEL>({{"PSHMWST", &DTAMIETARTIKEL::PSHMWST},
                                 {"PSHEINHEIT", &DTAMIETARTIKEL::PSHEINHEIT},
                                 {"PSHBRUTTO", &DTAMIETARTIKEL::PSHBRUTTO},
                                 {"PSHBESTAND", &DTAMIETARTIKEL::PSHBESTAND},
                                 {"CHANGE_EDITWIN", &DTAMIETARTIKEL::CHANGE_EDITWIN},
                                 {"CHANGE_ARTIKELEDITWIN", &DTAMIETARTIKEL::CHANGE_ARTIKELEDITWIN},
                                 {"FRISCHEEDITFENSTER", &DTAMIETARTIKEL::FRISCHEEDITFENSTER},
                                 {"ALT_SAVEWIN", &DTAMIETARTIKEL::ALT_SAVEWIN}});
    // Gross prices are entered in the helper of the orders, when the program has it.
    editPage().control<QPushButton>(QStringLiteral("PSHBRUTTO"))->setEnabled(GrossPriceDialog::factory().installed());

    auto* field = control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"));
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")), field, artikel(), searchOrders(),
                               [this](const SearchOrder&, const QString& text) { return seekUpperCased(artikel(), text); });
    // Records are found and moved on the list only.
    m_search->setActiveWhen([this] { return pages().selected() == 0; });
    m_search->moveWithKeys(listPage().grid());
    // Page 0 is the list because the base class adds it first. Coming back to it puts the cursor
    // into the search field, so the user can type the next search at once.
    connect(&pages(), &platform::gui::TabPages::selectedChanged, this, [field](int index) {
        if (index == 0)
            field->setFocus();
    });
    // The caller may pass in a table object that stands on some other record, so the window starts
    // from the first one.
    artikel().GoTop();
    setWindowTitle(QStringLiteral(" A R T I K E L V E R W A L T U N G  - Telv Datensysteme"));
    field->setFocus();
}

// Prints the current article. At the end of the table the id becomes 0, and without an owner
// window nothing is sent.
void DTAMIETARTIKEL::PSHDRUCKEN()
{
    const QString id = dbMiet_Art::idText(artikel().EoF() ? 0.0 : artikel().A_ART_ID.value());
    // The filter compares text, not numbers: str(...,9,0) gives the id right-aligned in nine
    // characters, so 42 has seven spaces in front. The parameter is therefore bound as the text
    // from idText and takes the place of the question mark.
    const QString filter = QStringLiteral(" str(MIET_ART.A_ART_ID,9,0) = ? ");
    PrintRequest request({QStringLiteral("1_MIET_ART"), QStringLiteral("Mietartikel"),
                          QStringList{filter, QStringLiteral(" ? "), QStringLiteral(" (str(MIET_ART.A_ART_ID,9,0) = ?)"),
                                      QStringLiteral("ALLES"), filter},
                          QStringList{PrintRequest::variable("Bilder_Pfad", globalText("BILDER")),
                                      PrintRequest::variable("WELT", QStringLiteral("WELTEN")),
                                      PrintRequest::variable("cA_ART_NR", QStringLiteral("WELT")),
                                      PrintRequest::variable("cLEER2", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cFA", QStringLiteral("Hallo Welt"))}});
    request.setSearchParameters({platform::runtime::Value::text(id.toStdString())});
    if (owner())
        owner()->SYSDRUCK(request);
}

// Saves first, then asks, then takes an id, then appends. The question offers no cancel:
// everything but "Ja" leads to an empty article.
void DTAMIETARTIKEL::NEUEINGABE()
{
    if (!SAVEWIN())
        return;
    const bool copy = platform::gui::questionBox(QStringLiteral(" A N L E G E A R T "),
                                                 QStringLiteral("Möchten Sie die aktuellen Daten KOPIEREN?\r\n\r\n"
                                                                "Bei \"JA\" wird die aktuelle Position KOPIERT.\r\n\r\n"
                                                                "Bei \"NEIN\" wird ein LEERSATZ angelegt."),
                                                 MessageButtons::YesNo, MessageIcon::Warning)
                      == MessageAnswer::Yes;
    // The defaults for VAT rate and unit from the settings; only an empty article uses them, since
    // a copy brings its own values.
    const FieldValue rate = GETSYSDBF(QStringLiteral("S_N3"));
    const FieldValue unit = GETSYSDBF(QStringLiteral("S_STR7"));
    // No id, no article: an id is handed out only once the settings record holds it.
    const std::optional<std::int64_t> id = SettingsCounters::articleId();
    if (!id)
        return;
    // The id is the first value in both cases. A_ART_ID is not among the copied fields, so the new
    // id cannot be overwritten by that of the source article.
    std::vector<FieldChange> values{{QStringLiteral("A_ART_ID"), FieldValue(double(*id))}};
    if (copy) {
        // At the end of the table there is no article to read from, and the new record gets its id
        // alone.
        if (!artikel().EoF())
            for (const char* field : kCopied)
                values.push_back({QString::fromLatin1(field), artikel().FIELDGET(field)});
    } else {
        // A setting without a value is left out, so the field is not written at all instead of
        // being written as nil.
        if (!rate.isNil())
            values.push_back({QStringLiteral("A_MWST"), rate});
        if (!unit.isNil())
            values.push_back({QStringLiteral("A_EINHEIT"), unit});
    }
    if (!RecordWriter(artikel()).append(values))
        return;
    if (copy)
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral(" SATZ  KOPIERT \r\n\r\n LEERTASTE DRÜCKEN "));
    else
        editPage().PSHDELBMP();
    editPage().setFocus();
}

// Picks the VAT rate from the sorted list. The list returns text, so rateOf turns "19,00 %" into
// 19 before it is stored; an empty answer means no choice and leaves the rate as it is.
void DTAMIETARTIKEL::PSHMWST()
{
    if (!SAVEWIN() || artikel().EoF())
        return;
    const QString picked = pickSorted(this, FILLDLG().MWST(), QStringLiteral(" M W S T "));
    if (!picked.isEmpty())
        RecordWriter(artikel()).write(QStringLiteral("A_MWST"), FieldValue(rateOf(picked)));
    editPage().setFocus();
}

// Works like PSHMWST, but stores the picked text itself, because the unit is a text field of the
// article.
void DTAMIETARTIKEL::PSHEINHEIT()
{
    if (!SAVEWIN() || artikel().EoF())
        return;
    const QString picked = pickSorted(this, FILLDLG().EINHEIT(), QStringLiteral(" E I N H E I T  "));
    if (!picked.isEmpty())
        RecordWriter(artikel()).write(QStringLiteral("A_EINHEIT"), FieldValue(picked));
    editPage().setFocus();
}

void DTAMIETARTIKEL::PSHBRUTTO()
{
    if (!SAVEWIN() || artikel().EoF())
        return;
    // The result of make is used directly, which relies on the constructor enabling the button
    // only when the helper is installed.
    const std::unique_ptr<GrossPriceDialog> dialog =
        GrossPriceDialog::factory().make(this, artikel().A_PREIS.value(),
                                         artikel().A_AKT_BEST.value(), artikel().A_MWST.value());
    dialog->Show();
    // Rounding comes before the test, so an amount such as 0.004 becomes 0 and counts as no entry;
    // the stored price then stays unchanged.
    const double net = RUNDEN(dialog->NETTO(), 2);
    if (net != 0.0)
        RecordWriter(artikel()).write(QStringLiteral("A_PREIS"), FieldValue(net));
    editPage().setFocus();
}

void DTAMIETARTIKEL::PSHBESTAND()
{
    if (!SAVEWIN() || artikel().EoF())
        return;
    const double id = artikel().A_ART_ID.value();
    // Stock is looked up by article id, and 0 stands for an article that has none.
    if (id == 0.0)
        return;
    // The id is held as a double and is narrowed here to the 32-bit unsigned number the stock
    // dialog takes.
    DTADLGBESTAND stock(this, std::uint32_t(id), artikel().A_ART_NR.value(), artikel().A_KURZTEXT.value(),
                        artikel().A_EINHEIT.value(), artikel().A_INFO1.value());
    stock.Show();
}

void DTAMIETARTIKEL::selectEditPage()
{
    pages().select(kEditPage);
}

void DTAMIETARTIKEL::CHANGE_EDITWIN()
{
    selectEditPage();
}

void DTAMIETARTIKEL::CHANGE_ARTIKELEDITWIN()
{
    selectEditPage();
}

void DTAMIETARTIKEL::FRISCHEEDITFENSTER()
{
    selectEditPage();
}

void DTAMIETARTIKEL::ALT_SAVEWIN()
{
    SAVEWIN();
}
