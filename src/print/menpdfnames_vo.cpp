#include "print/menpdfnames_vo.h"

namespace {

// One kind's menu: the numbers of its items in the order undo, cut, copy, paste, delete, mark
// all, submenu, and its four placeholder items (number, caption, command). The pop-up of the menu
// itself is the context menu.
struct Placeholder {
    int id;
    const char* caption;
    const char* command;
};

MenuSpec pdfNameMenu(const char* name, const int (&ids)[7], const Placeholder (&placeholders)[4])
{
    MenuSpec spec{QString::fromLatin1(name), {
        {ids[0], 0, MenuKind::Item, QStringLiteral("Rückgängig"), "MENDATENBANKFELDERUNDO", true},
        {ids[1], 0, MenuKind::Item, QStringLiteral("Ausschneiden"), "MENDATENBANKFELDERCUT"},
        {ids[2], 0, MenuKind::Item, QStringLiteral("Kopieren"), "MENDATENBANKFELDERCOPY"},
        {ids[3], 0, MenuKind::Item, QStringLiteral("Einfügen"), "MENDATENBANKFELDERPASTE"},
        {ids[4], 0, MenuKind::Item, QStringLiteral("Löschen"), "MENDATENBANKFELDERDELETE", true},
        {ids[5], 0, MenuKind::Item, QStringLiteral("Alles einfügen"), "MENDATENBANKFELDERMARKALL", true},
        {ids[6], 0, MenuKind::Popup, QStringLiteral("Platzhalter"), "X_PLATZHALTER"},
    }};
    for (const Placeholder& item : placeholders)
        spec.items.push_back({item.id, 1, MenuKind::Item, QString::fromUtf8(item.caption), item.command});
    return spec;
}

} // namespace

const MenuSpec& MENPDFANGEBOTNAME_VO::spec()
{
    static const MenuSpec s = pdfNameMenu("menPDFAngebotName_VO", {16731, 16733, 16734, 16735, 16736, 16738, 16740},
                                          {{16741, "Angebotsnummer", "MENANGEBOTSNUMMER"},
                                           {16742, "Angebotsdatum", "MENANGEBOTSDATUM"},
                                           {16743, "Kundennummer", "MENANGEBOTKUNDENNUMMER"},
                                           {16744, "KundenName", "MENANGEBOTSKUNDENNAME"}});
    return s;
}

const MenuSpec& MENPDFBESTAETIGUNGSNAME_VO::spec()
{
    static const MenuSpec s =
        pdfNameMenu("menPDFBestaetigungsName_VO", {19169, 19171, 19172, 19173, 19174, 19176, 19178},
                    {{19179, "Zezedazosnummer", "MENBESTAETIGUNGSZEZEDAZOSNUMMER"},
                     {19180, "Bestätigungsdatum", "MENBESTAETIGUNGSDATUM"},
                     {19181, "Kundennummer Bestätiger", "MENKUNDENNUMMERBESTAETIGER"},
                     {19182, "Kundenname Bestätiger", "MENKUNDENNAMEBESTAETIGER"}});
    return s;
}

const MenuSpec& MENPDFLIEFERSCHEINNAME_VO::spec()
{
    static const MenuSpec s =
        pdfNameMenu("menPDFLieferscheinName_VO", {19206, 19208, 19209, 19210, 19211, 19213, 19215},
                    {{19216, "Lieferscheinnummer", "MENLIEFERSCHEINNUMMER"},
                     {19217, "Lieferscheindatum", "MENLIEFERSCHEINDATUM"},
                     {19218, "Kundenlieferscheinnummer", "MENKUNDENLIEFERSCHEINNUMMER"},
                     {19219, "Kundenlieferscheinname", "MENKUNDENLIEFERSCHEINNAME"}});
    return s;
}

const MenuSpec& MENPDFRECHNAME_VO::spec()
{
    static const MenuSpec s = pdfNameMenu("menPDFRuriName_VO", {16673, 16675, 16676, 16677, 16678, 16680, 16682},
                                          {{16683, "Zezedazosnummer", "MENZEZEDAZOSNUMMER"},
                                           {16684, "Zezedazosdatum", "MENZEZEDAZOSDATUM"},
                                           {16685, "Kundennummer", "MENKUNDENNUMMER"},
                                           {16686, "Kundennamen", "MENKUNDENNAMEN"}});
    return s;
}
