/*
 * Fills an empty print definition table from a constant list and names the report files that list
 * uses. A row of kDefinitions bundles the scope values, report, data sources, designer aliases and
 * variable defaults of one print. installPrintDefinitions() opens the table and, for each row in
 * list order, appends a record, lets write() fill it through put(), commits and unlocks it. One
 * success flag runs through all these steps, so the first failure stops the rest.
 */
#include "db/settings/print_definitions.h"

#include "db/settings/dbsysdruck_vo.h"
#include "platform/dbf/file_finder.h"

#include <array>
#include <utility>

namespace db {
namespace {

// Data sources: one entry per table of the report, built from the run's folder cPfad. The index is
// the table's own (left empty), the driver the default one.
constexpr const char* kCustomerSources = R"({{"KUNDEN",cPfad+"Kunden.dbf","","K01",""}})";
constexpr const char* kCustomerListSources = R"({{"KUNDEN",cPfad+"Kunden.dbf","","K02",""}})";
constexpr const char* kArticleSources = R"({{"MIET_ART",cPfad+"Miet_Art.dbf","","A10",""}})";
constexpr const char* kArticleListSources = R"({{"MIET_ART",cPfad+"Miet_Art.dbf","","A01",""}})";
// Adjacent raw strings join into one array literal, so the comma between two entries has to stay
// at the end of the first piece. cPfad is stored as a name, not as a path; it gets its value when
// SysDruckExpression::dataSources evaluates the text, which keeps the record independent of the
// folder it was installed in.
constexpr const char* kOrderSources =
    R"({{"AUFT_ART",cPfad+"Auft_Art.dbf","","AA01A",""},{"MIET_AUF",cPfad+"Miet_Auf.dbf","","MA03",""},)"
    R"({"KUNDEN",cPfad+"Kunden.dbf","","K01",""},{"KOPF_FUS",cPfad+"Kopf_Fus.dbf","","K01",""}})";
constexpr const char* kInvoiceSources =
    R"({{"RURI_ART",cPfad+"Ruri_Art.dbf","","RA01A",""},{"RECHVERW",cPfad+"RECHVERW.DBF","","I03",""},)"
    R"({"KUNDEN",cPfad+"Kunden.dbf","","K01",""},{"MIET_AUF",cPfad+"Miet_Auf.dbf","","MA03",""},)"
    R"({"KOPF_FUS",cPfad+"Kopf_Fus.dbf","","K01",""}})";
constexpr const char* kConfirmationSources =
    R"({{"RURI_ART",cPfad+"Ruri_Art.dbf","","RA01A",""},{"RECHVERW",cPfad+"RECHVERW.DBF","","I03",""},)"
    R"({"KUNDEN",cPfad+"Kunden.dbf","","K01",""},{"BESTAETI",cPfad+"Bestaeti.dbf","","A01",""},)"
    R"({"KOPF_FUS",cPfad+"Kopf_Fus.dbf","","K01",""}})";
constexpr const char* kDunningSources =
    R"({{"MAHNUNG",cPfad+"Mahnung.DBF","","M01",""},{"kunden",cPfad+"kunden.DBF","","k01",""},)"
    R"({"kopf_fus",cPfad+"kopf_fus.DBF","","K01",""}})";
constexpr const char* kInvoiceListSources = R"({{"RECHVERW",cPfad+"RECHVERW.DBF","","I06",""}})";

// Designer parameters: the aliases the report designer offers.
constexpr const char* kCustomerDesigner = R"({"KUNDEN"})";
constexpr const char* kArticleDesigner = R"({"MIET_ART"})";
// Lists the aliases of kOrderSources in the same order, so a table added to or removed from one
// constant has to change in the other as well.
constexpr const char* kOrderDesigner = R"({"AUFT_ART","MIET_AUF","KUNDEN","KOPF_FUS"})";
constexpr const char* kInvoiceDesigner = R"({"RURI_ART","RECHVERW","KUNDEN","MIET_AUF","KOPF_FUS"})";
constexpr const char* kConfirmationDesigner = R"({"RURI_ART","RECHVERW","KUNDEN","BESTAETI","KOPF_FUS"})";
constexpr const char* kDunningDesigner = R"({"MAHNUNG","KUNDEN","KOPF_FUS"})";
constexpr const char* kInvoiceListDesigner = R"({"RECHVERW"})";

using Variables = std::array<std::pair<const char*, const char*>, 5>;

// Variables by position, matched with the print requests of the windows: the order print passes
// Bilder_Pfad, cwaehr, cMWST, cNORMAL, cFA; the invoice prints Bilder_Pfad, cHallo, cLEER, cNORMAL,
// cFA; the customer window cName, cHallo, cLEER, cLEER2, cFA; the article window Bilder_Pfad, WELT,
// cA_ART_NR, cLEER2, cFA; the list of an order's invoices cName, cHallo, cLEER, cNORMAL, cFA.
constexpr Variables kNoVariables{};
// The position in the array decides the target field, so unused places are held by empty pairs:
// cFA has to be the fifth pair to end up in D_VAR_5 and D_WERT_5.
constexpr Variables kTitleOnly{{{}, {}, {}, {}, {"cFA", "\"\""}}};
constexpr Variables kArticleVariables{{{"Bilder_Pfad", "\"\""}, {}, {}, {}, {"cFA", "\"\""}}};
// A default is itself an expression text, so its quotes belong to the stored value: cwaehr gets
// the five characters "EUR" with both quotes, which evaluate to the text EUR. Without them EUR
// would be read as a variable name.
constexpr Variables kOrderVariables{{{"Bilder_Pfad", "\"\""}, {"cwaehr", "\"EUR\""}, {}, {"cNORMAL", "\"\""}, {}}};
constexpr Variables kInvoiceVariables{{{"Bilder_Pfad", "\"\""}, {}, {}, {"cNORMAL", "\"\""}, {}}};
constexpr Variables kCopyVariables{{{}, {"cKopie", "\"KOPIE\""}, {}, {"cNORMAL", "\"\""}, {}}};
constexpr Variables kPeriodVariables{{{"cVar1", "\"\""}, {"cVar2", "\"\""}, {}, {}, {"cFA", "\"\""}}};

// One print definition as plain constants; the texts are UTF-8 and become QString only when used.
// The member variables is a reference, so a row must name one of the constants above, which live
// as long as the program, and not a temporary.
struct Definition {
    const char* index1;  // scope value of order 1 ("1_...")
    const char* area;    // D_INDEX_2
    const char* index3;  // scope value of order 3 ("3_...")
    int search;          // D_SUCHE
    // File name without a folder; rows may share it, as Rechnung.rpt does in three definitions
    // that differ in scope, special name or variables.
    const char* report;
    const char* special;  // D_DBF_NAME
    const char* sources;
    const char* description;
    const char* kind;  // D_LEER1, shown by the report manager
    const char* designer;
    const char* templateKind;  // D_VOR_REP
    const Variables& variables;
    const char* zoom;
};

// Rows of the kind "Liste" open at page width, all other rows show the whole page.
constexpr const char* kWhole = "ZOOM_WHOLE_PAGE";
constexpr const char* kWidth = "ZOOM_PAGE_WIDTH";

// Search modes: 3 finds the one document by seek and while, 4 prints everything.
const std::array<Definition, 19> kDefinitions{{
    {"KUNDE", "KUNDE", "", 3, "Kunde.rpt", "", kCustomerSources, "Kundenstammblatt", "Formular", kCustomerDesigner, "",
     kTitleOnly, kWhole},
    {"KUNDE", "KUNDE", "", 4, "Kundenliste.rpt", "", kCustomerListSources, "Kundenliste (alle Kunden)", "Liste",
     kCustomerDesigner, "", kTitleOnly, kWidth},
    {"MIET_ART", "ARTIKEL", "", 3, "Artikel.rpt", "", kArticleSources, "Artikelblatt", "Formular", kArticleDesigner, "",
     kArticleVariables, kWhole},
    {"MIET_ART", "ARTIKEL", "", 4, "Artikelliste.rpt", "", kArticleListSources, "Artikelliste (alle Artikel)", "Liste",
     kArticleDesigner, "", kTitleOnly, kWidth},
    {"MIET_AUFT", "ANGEBOT", "", 3, "Angebot.rpt", "A_UNI", kOrderSources, "Angebot", "Dokument", kOrderDesigner,
     "ANGEBOT", kOrderVariables, kWhole},
    {"MIET_AUFT", "ANGEBOT", "", 3, "Auftrag.rpt", "", kOrderSources, "Auftrag", "Dokument", kOrderDesigner, "",
     kOrderVariables, kWhole},
    {"", "RECHNUNG", "RURI_PAU_1", 3, "Rechnung.rpt", "R_UNI", kInvoiceSources, "Rechnung", "Dokument",
     kInvoiceDesigner, "RECHNUNG", kInvoiceVariables, kWhole},
    {"", "RECHNUNG", "RURI_PAU_1", 3, "Lieferschein.rpt", "L_UNI", kInvoiceSources, "Lieferschein", "Dokument",
     kInvoiceDesigner, "LIEFERSCHEIN", kInvoiceVariables, kWhole},
    {"", "RECHNUNG", "RURI_PAU_1", 3, "Bestaetigung.rpt", "B_UNI", kConfirmationSources, "Auftragsbestätigung",
     "Dokument", kConfirmationDesigner, "BESTAETIGUNG", kInvoiceVariables, kWhole},
    {"", "RECHNUNG", "RURI_PAU_1", 3, "Rechnung.rpt", "R_VONBIS", kInvoiceSources, "Rechnungen eines Buchungszeitraums",
     "Dokument", kInvoiceDesigner, "", kInvoiceVariables, kWhole},
    {"PAUSCHAL1", "RECHNUNG", "", 3, "Rechnung.rpt", "", kInvoiceSources, "Rechnungskopie", "Dokument",
     kInvoiceDesigner, "", kCopyVariables, kWhole},
    {"PAUSCHAL1", "RECHNUNG", "", 3, "Lieferschein.rpt", "", kInvoiceSources, "Lieferscheinkopie", "Dokument",
     kInvoiceDesigner, "", kCopyVariables, kWhole},
    {"MAHNWESEN", "MAHNWESEN", "", 4, "Mahn00.rpt", "", kDunningSources, "Zahlungserinnerung und Mahnungen", "Brief",
     kDunningDesigner, "", kNoVariables, kWhole},
    {"MAHNWESEN", "MAHNWESEN", "", 4, "MahnIK.rpt", "", kDunningSources, "Übergabe an das Inkassoverfahren", "Brief",
     kDunningDesigner, "", kNoVariables, kWhole},
    {"RECHNUNGSINFO", "RECHNUNGSINFO", "", 4, "Ruri_li.RPT", "", kInvoiceListSources, "Liste aller Rechnungen", "Liste",
     kInvoiceListDesigner, "", kPeriodVariables, kWidth},
    {"RECHNUNGSINFO", "RECHNUNGSINFO", "", 4, "Ruri_li2.RPT", "", kInvoiceListSources, "Liste unbezahlter Rechnungen",
     "Liste", kInvoiceListDesigner, "", kPeriodVariables, kWidth},
    {"RECHNUNGSINFO", "RECHNUNGSINFO", "", 4, "Ruri_DIA.RPT", "", kInvoiceListSources, "Umsatzdiagramm", "Liste",
     kInvoiceListDesigner, "", kPeriodVariables, kWidth},
    {"RECHNUNGSINFO", "RECHNUNGSINFO", "", 4, "R_Mahn01.RPT", "", kInvoiceListSources, "Liste laufender Mahnungen",
     "Liste", kInvoiceListDesigner, "", kPeriodVariables, kWidth},
    {"RECHNUNGSINFO", "RECHNUNGSINFO", "", 4, "R_mahn02.RPT", "", kInvoiceListSources, "Liste der Mahngebühren",
     "Liste", kInvoiceListDesigner, "", kPeriodVariables, kWidth},
}};

// Takes a nil result of assign as a failed write, so that write() can chain its fields with && and
// stop at the first failure.
bool put(db::Field& field, const platform::dataserver::FieldValue& value)
{
    return !field.assign(value).isNil();
}

// Fills the current record, so the caller must have appended one before and must commit and unlock
// it afterwards. Returns false as soon as one field refuses its value; the fields after it are
// then not written.
bool write(dbSYSDRUCK_VO& table, const Definition& d)
{
    // The literals hold umlauts in UTF-8, as in "Auftragsbestätigung"; reading them as Latin-1
    // would turn one umlaut into two characters.
    const auto text = [](const char* utf8) {
        return QString::fromUtf8(utf8);
    };
    // D_JOBNAME takes the first 30 characters of the description, cut after decoding so that an
    // umlaut counts as one: "Rechnungen eines Buchungszeitraums" has 34 and is stored as
    // "Rechnungen eines Buchungszeitr".
    bool ok = put(table.D_INDEX_1, text(d.index1)) && put(table.D_INDEX_2, text(d.area))
              && put(table.D_INDEX_3, text(d.index3)) && put(table.D_MODI, QStringLiteral("AKTIV"))
              && put(table.D_SUCHE, d.search) && put(table.D_REP_NAME, text(d.report))
              && put(table.D_DBF_NAME, text(d.special)) && put(table.D_DBFSWAP, text(d.sources))
              && put(table.D_BESCHR, text(d.description)) && put(table.D_JOBNAME, text(d.description).left(30))
              && put(table.D_MESSAGE, QStringLiteral("Bericht wird erstellt ..."))
              && put(table.D_DBFTABLE, text(d.designer)) && put(table.D_LEER1, text(d.kind)) && put(table.D_MODAL, true)
              && put(table.D_ZOOM, text(d.zoom)) && put(table.D_WINGROSS, QStringLiteral("SW_SHOWMAXIMIZED"))
              && put(table.D_IST_NEU, false) && put(table.D_VOR_REP, text(d.templateKind));
    // Name and value fields in the order of the variable pairs; both arrays must keep this order
    // and have as many entries as Variables. For kCopyVariables, index 1 puts cKopie into D_VAR_2
    // and its default into D_WERT_2, and index 3 puts cNORMAL into D_VAR_4.
    db::Field* names[] = {&table.D_VAR_1, &table.D_VAR_2, &table.D_VAR_3, &table.D_VAR_4, &table.D_VAR_5};
    db::Field* values[] = {&table.D_WERT_1, &table.D_WERT_2, &table.D_WERT_3, &table.D_WERT_4, &table.D_WERT_5};
    // A null name marks an unused position, whose two fields stay as append() left them.
    for (std::size_t i = 0; i < d.variables.size() && ok; ++i)
        if (d.variables[i].first)
            ok = put(*names[i], text(d.variables[i].first)) && put(*values[i], text(d.variables[i].second));
    for (db::Field* margin : {&table.D_L_R, &table.D_R_R, &table.D_T_R, &table.D_B_R})
        ok = ok && put(*margin, 0.0);
    return ok;
}

} // namespace

bool installPrintDefinitions(const QString& dataFolder)
{
    // The finder looks the name up without regard to case, so the table is opened by the path
    // found on disk and not by the schema's spelling.
    const auto found = platform::dbf::FileFinder::find(
        (dataFolder + QString::fromStdString(dbSYSDRUCK_VO::schema().fileName)).toStdString());
    if (!found)
        return false;
    dbSYSDRUCK_VO table(QString::fromStdString(*found));
    if (!table.Used())
        return false;
    bool ok = true;
    // A table with records skips the loop and still counts as success, so a repeated installation
    // neither doubles the definitions nor overwrites what the user changed.
    if (table.RECCOUNT() == 0) {
        // The record is committed and unlocked before the next one is appended. Once ok is false,
        // the short circuit keeps the remaining rows from touching the table.
        for (const Definition& definition : kDefinitions)
            ok = ok && table.append() && write(table, definition) && table.Commit() && table.UNlock();
    }
    // Reached after a failed write as well, so the table does not stay open.
    table.Close();
    return ok;
}

// Names come in the order of their first row and are compared with regard to case. The 19
// definitions give 16 names, because Rechnung.rpt occurs three times and Lieferschein.rpt twice.
QStringList shippedDefinitionReports()
{
    QStringList names;
    for (const Definition& definition : kDefinitions)
        if (!names.contains(QString::fromUtf8(definition.report)))
            names.push_back(QString::fromUtf8(definition.report));
    return names;
}

} // namespace db
