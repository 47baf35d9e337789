/*
 * Builds four context menus that share their edit commands and differ in item numbers and in the
 * four entries of the placeholder submenu. One table per kind serves both directions:
 * pdfNameMenu() turns it into menu items, and placeholderCatalogueCommand() searches it to
 * translate a chosen item's command into the name used by FUELLPLATZHALTER(). A further
 * placeholder therefore needs a row here and one there, with the same catalogue name.
 */
#include "print/menpdfnames_vo.h"

#include <array>

namespace {

// A placeholder item: number, caption, command, and the command name of the placeholder catalogue
// that the command stands for.
struct Placeholder {
    int id;
    // Holds umlauts, as in "Bestätigungsdatum", so it is read with fromUtf8, while the two names
    // below are plain Latin-1.
    const char* caption;
    const char* command;
    // Must equal the command of a FUELLPLATZHALTER() row including letter case, because
    // PdfNameEditor compares the two exactly.
    const char* catalogue;
};

using Placeholders = std::array<Placeholder, 4>;

// Command names must differ across all four tables, since the lookup by command is not told the
// kind.
const Placeholders kOffer{{
    {16741, "Angebotsnummer", "MENANGEBOTSNUMMER", "menAngebotsnummer"},
    {16742, "Angebotsdatum", "MENANGEBOTSDATUM", "menAngebotsdatum"},
    {16743, "Kundennummer", "MENANGEBOTKUNDENNUMMER", "menAngebotKundennummer"},
    {16744, "KundenName", "MENANGEBOTSKUNDENNAME", "menAngebotsKundenName"},
}};
const Placeholders kConfirmation{{
    {19179, "Rechnungsnummer", "MENBESTAETIGUNGSZEZEDAZOSNUMMER", "menBestaetigungsRechnungsNummer"},
    {19180, "Bestätigungsdatum", "MENBESTAETIGUNGSDATUM", "menBestaetigungsDatum"},
    {19181, "Kundennummer Bestätiger", "MENKUNDENNUMMERBESTAETIGER", "menKundenNummerBestaetiger"},
    {19182, "Kundenname Bestätiger", "MENKUNDENNAMEBESTAETIGER", "menKundenNameBestaetiger"},
}};
const Placeholders kDeliveryNote{{
    {19216, "Lieferscheinnummer", "MENLIEFERSCHEINNUMMER", "menLieferscheinnummer"},
    {19217, "Lieferscheindatum", "MENLIEFERSCHEINDATUM", "menLieferscheinDatum"},
    {19218, "Kundenlieferscheinnummer", "MENKUNDENLIEFERSCHEINNUMMER", "menKundenLieferscheinNummer"},
    {19219, "Kundenlieferscheinname", "MENKUNDENLIEFERSCHEINNAME", "menKundenLieferscheinName"},
}};
const Placeholders kInvoice{{
    {16683, "Rechnungsnummer", "MENZEZEDAZOSNUMMER", "menRechnungsnummer"},
    {16684, "Rechnungsdatum", "MENZEZEDAZOSDATUM", "menRechnungsdatum"},
    {16685, "Kundennummer", "MENKUNDENNUMMER", "menKundennummer"},
    {16686, "Kundennamen", "MENKUNDENNAMEN", "menKundennamen"},
}};

// One kind's menu: the numbers of its items in the order undo, cut, copy, paste, delete, mark
// all, submenu, and its four placeholder items. The pop-up of the menu itself is the context menu.
MenuSpec pdfNameMenu(const char* name, const int (&ids)[7], const Placeholders& placeholders)
{
    // The numbers are passed one by one because they have gaps: the offer menu goes from 16731 for
    // undo to 16733 for cut.
    MenuSpec spec{QString::fromLatin1(name), {
        {ids[0], 0, MenuKind::Item, QStringLiteral("Rückgängig"), "MENDATENBANKFELDERUNDO", true},
        {ids[1], 0, MenuKind::Item, QStringLiteral("Ausschneiden"), "MENDATENBANKFELDERCUT"},
        {ids[2], 0, MenuKind::Item, QStringLiteral("Kopieren"), "MENDATENBANKFELDERCOPY"},
        {ids[3], 0, MenuKind::Item, QStringLiteral("Einfügen"), "MENDATENBANKFELDERPASTE"},
        {ids[4], 0, MenuKind::Item, QStringLiteral("Löschen"), "MENDATENBANKFELDERDELETE", true},
        {ids[5], 0, MenuKind::Item, QStringLiteral("Alles einfügen"), "MENDATENBANKFELDERMARKALL", true},
        {ids[6], 0, MenuKind::Popup, QStringLiteral("Platzhalter"), "X_PLATZHALTER"},
    }};
    // Level 1 places these items in the submenu opened by the level 0 popup row, so they have to
    // follow that row directly.
    for (const Placeholder& item : placeholders)
        spec.items.push_back({item.id, 1, MenuKind::Item, QString::fromUtf8(item.caption), item.command});
    return spec;
}

} // namespace

const MenuSpec& MENPDFANGEBOTNAME_VO::spec()
{
    // The last number, 16740, is the submenu's; its items in kOffer continue with 16741 to 16744.
    static const MenuSpec s = pdfNameMenu("menPDFAngebotName_VO", {16731, 16733, 16734, 16735, 16736, 16738, 16740}, kOffer);
    return s;
}

const MenuSpec& MENPDFBESTAETIGUNGSNAME_VO::spec()
{
    static const MenuSpec s =
        pdfNameMenu("menPDFBestaetigungsName_VO", {19169, 19171, 19172, 19173, 19174, 19176, 19178}, kConfirmation);
    return s;
}

const MenuSpec& MENPDFLIEFERSCHEINNAME_VO::spec()
{
    static const MenuSpec s =
        pdfNameMenu("menPDFLieferscheinName_VO", {19206, 19208, 19209, 19210, 19211, 19213, 19215}, kDeliveryNote);
    return s;
}

const MenuSpec& MENPDFRECHNAME_VO::spec()
{
    static const MenuSpec s = pdfNameMenu("menPDFRuriName_VO", {16673, 16675, 16676, 16677, 16678, 16680, 16682}, kInvoice);
    return s;
}

QString placeholderCatalogueCommand(const QString& command)
{
    // Whole names are compared, so "MENKUNDENNUMMER" passes over "MENANGEBOTKUNDENNUMMER" and is
    // found in kInvoice, giving "menKundennummer".
    for (const Placeholders* kind : {&kOffer, &kConfirmation, &kDeliveryNote, &kInvoice})
        for (const Placeholder& item : *kind)
            if (command.compare(QLatin1String(item.command), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(item.catalogue);
    return {};
}
