/*
 * Builds any form of the program from its name, without the logic that its hand-written class
 * would add. allForms() hands out one fixed table, in which an entry pairs a name with a factory
 * taking the owner widget. Two factory templates fill it: make<> instantiates a generated form
 * class, build<> calls a function that returns a control table and lays it out on a plain window.
 * Both have the same signature, so a test can loop over the table, call entry.make(owner) and
 * treat each result as a QDialog. Nothing is built until that call; the table itself holds only
 * names, function pointers and lists of control names.
 */
#include "form_list.h"

#include "admin/ddlgdatenpfadbewegen_vo.h"
#include "admin/ddlgdatensicherung_vo.h"
#include "admin/ddlgpw_vo.h"
#include "admin/ddlguseraender_vo.h"
#include "admin/ddlguserertst_vo.h"
#include "admin/ddlguserneu_vo.h"
#include "admin/ddlguserrueck_vo.h"
#include "admin/ddlguserverw_vo.h"
#include "articles/dlgartikelangleich_vo.h"
#include "articles/dlgmwstartikel_vo.h"
#include "articles/dtadlgbestand_vo.h"
#include "articles/dtadlgdatanormsuch_vo.h"
#include "articles/dtadlgeinheit_vo.h"
#include "articles/dtadlgmwst_vo.h"
#include "articles/dtamietartikel_vo.h"
#include "articles/dtamietartikelgrossbild_vo.h"
#include "articles/ma_dlgdtamietartsuch2_vo.h"
#include "articles/tabmietartikelbrow_vo.h"
#include "articles/tabmietartikeledit1_vo.h"
#include "customers/customer_pages_vo.h"
#include "customers/dtaanrede_vo.h"
#include "customers/dtadlgkun_suche_neu_vo.h"
#include "customers/dtadlgkunsuche_vo.h"
#include "customers/dtakunden_vo.h"
#include "customers/tabkundedaten1_vo.h"
#include "customers/tabkundenbrowser_vo.h"
#include "documents/dlgblitzpos_vo.h"
#include "dunning/dlgmahngrudauswahl_vo.h"
#include "dunning/dtadlgfeiertage_vo.h"
#include "dunning/dtadlgmahneinstell_vo.h"
#include "dunning/dtadlgmahninkasso_vo.h"
#include "dunning/dtadlgmahnneu_vo.h"
#include "exchange/dlgexport_vo.h"
#include "exchange/dlgimport_vo.h"
#include "invoices/dlgdtarechbem_vo.h"
#include "invoices/dlgmahngebuehrbuchen_vo.h"
#include "invoices/dlgrech_info_vo.h"
#include "invoices/dlgrechdel_vo.h"
#include "invoices/dlgrechstorno_vo.h"
#include "invoices/dtadlgrechart_edit_vo.h"
#include "invoices/dtadlgrechteil_vo.h"
#include "invoices/dtadlgserie_vo.h"
#include "invoices/dtarechverw_vo.h"
#include "invoices/re_dlgrevonbis_vo.h"
#include "invoices/tabrechverw_browse_vo.h"
#include "invoices/tabrechverw_edit1_vo.h"
#include "orders/dlgbrutto_vo.h"
#include "orders/dlgzu_ab_vo.h"
#include "orders/dtadlgaufpos_vo.h"
#include "orders/dtamiet_auft_vo.h"
#include "orders/tabauf_browse_vo.h"
#include "orders/tabauf_edit1_vo.h"
#include "platform/gui/dialog_window.h"
#include "print/dlgdruck_vo.h"
#include "print/dlgdruckvorlage_vo.h"
#include "print/dtadlgdruck_vo.h"
#include "print/dtadlgtype_vo.h"
#include "print/dtadlgvorlage_vo.h"
#include "reportmanager/dlgabout_vo.h"
#include "reportmanager/dtadlgdruck_vo.h"
#include "reportmanager/dtadlgmaske_vo.h"
#include "settings/dlgberechne_warnung_vo.h"
#include "settings/dlgdatum_vo.h"
#include "settings/dlgdtakopffuss_vo.h"
#include "settings/dlgdtasysdbf_vo.h"
#include "settings/kopffuss_pages_vo.h"
#include "settings/settings_pages_vo.h"
#include "shell/ddlgkundenanzeige_vo.h"
#include "shell/dlgabout_vo.h"
#include "shell/dlgbrower_edit_vo.h"
#include "shell/dlgrech_uni_vo.h"
#include "shell/re_dtadlgbestaetigung_vo.h"
#include "update/ddlgtelv_update_altver_vo.h"
#include "util/dlgauswahl_vo.h"
#include "util/dlglaufbalken_vo.h"
#include "util/dlgstring_vo.h"

namespace telv::test {

// The generated form class on its own, whose constructor its hand-written class calls.
template <class Form>
class Designed : public Form {
public:
    // Deriving is what gives access here: a derived constructor may call a base constructor that
    // is protected, while a plain new Form(owner) from outside the class may not. Nothing is
    // overridden or added, so what the tests see is the form exactly as its generated class sets
    // it up.
    explicit Designed(QWidget* owner) : Form(owner) {}
};

// Form must have a constructor that takes a QWidget* and must derive publicly from QDialog, or the
// return below does not compile. The form type appears only as template argument, so every
// instantiation has the same type, QDialog*(QWidget*), and fits FormEntry::make without a lambda
// or a cast.
template <class Form>
QDialog* make(QWidget* owner)
{
    // Each call creates a new dialog. With a null owner no parent can delete it, so the caller has
    // to; the text test puts the result into a unique_ptr for that reason.
    return new Designed<Form>(owner);
}

// A control table that its classes use as a page or inside a window of their own: its controls
// built on a plain form, as the form builder lays them out everywhere.
class SpecForm : public platform::gui::DialogWindow {
public:
    // Only passes its arguments on. The public constructor lets build() create the window from
    // nothing but a table, so a page that normally sits inside another window can be shown and
    // checked alone.
    SpecForm(const platform::gui::FormSpec& spec, QWidget* owner) : DialogWindow(spec, owner) {}
};

// The template argument is the address of a function, not the table itself. It must take no
// arguments and return a reference to a FormSpec, which a static member function does. Because the
// function is chosen and not the class, one class can supply several entries:
// RE_DTADLGBESTAETIGUNG_VO gives its spec for the dialog "RE_dtadlgBestaetigung_VO" and its
// pageSpec for the page "TABBESTAETIGUNG".
template <const platform::gui::FormSpec& (*spec)()>
QDialog* build(QWidget* owner)
{
    // The table function is called here, when a form is asked for, and not while the list is set
    // up. For "TABBESTAND", entry.make(nullptr) runs build<&TABBESTAND_VO::spec>(nullptr), which
    // fetches that table and returns a new SpecForm without a parent. Ownership is as in make().
    return new SpecForm(spec(), owner);
}

// The reference stays valid until the program ends, so callers can loop over it without copying.
// To add a form, include its header above and add one line to the table: make<Class> for a
// generated class that is to be built itself, build<&Class::spec> for a control table. A form that
// has no line here is not seen by any test that walks the list.
const std::vector<FormEntry>& allForms()
{
    // Being a local static, the table is filled once, on the first call, and does not depend on
    // the start-up order of other files. The key is the form's name and can differ from the class:
    // "dlgRuriStorno_VO" is built from DLGRECHSTORNO_VO. As the name also names the screenshot, it
    // has to be distinct, which is why two report manager forms carry "ReportManager" in theirs
    // beside "dlgAbout_VO" and "dtadlgDruck_VO". The optional third value lists controls that
    // share their place with others; both edit pages that have it name PSHARTPOS1 and PSHARTDATA,
    // elsewhere it stays empty.
    static const std::vector<FormEntry> forms{
        {"dlgAuswahl_VO", make<dlgAuswahl_VO>},
        {"dlgLaufbalken_vo", make<dlgLaufbalken_vo>},
        {"dlgString_VO", make<dlgString_VO>},
        {"dlgAbout_VO", make<DLGABOUT_VO>},
        {"dlgBrower_Edit_VO", make<DLGBROWER_EDIT_VO>},
        {"dDlgPW_VO", make<DDLGPW_VO>},
        {"dDlgUserErtst_VO", make<DDLGUSERERTST_VO>},
        {"dDlgDatenpfadBewegen_VO", build<&DDLGDATENPFADBEWEGEN_VO::spec>},
        {"dDlgTELV_Update_AltVer_VO", build<&DDLGTELV_UPDATE_ALTVER_VO::spec>},
        {"dDlgDatensicherung_VO", build<&DDLGDATENSICHERUNG_VO::spec>},
        {"dDlgUserAender_VO", build<&DDLGUSERAENDER_VO::spec>},
        {"dDlgUserNeu_VO", build<&DDLGUSERNEU_VO::spec>},
        {"dDlgUserRueck_VO", build<&DDLGUSERRUECK_VO::spec>},
        {"dDlgUserVerw_VO", build<&DDLGUSERVERW_VO::spec>},
        {"dlgArtikelAngleich_VO", build<&DLGARTIKELANGLEICH_VO::spec>},
        {"dlgMWSTArtikel_VO", build<&DLGMWSTARTIKEL_VO::spec>},
        {"TABBESTAND", build<&TABBESTAND_VO::spec>},
        {"dtadlgBestand_VO", build<&DTADLGBESTAND_VO::spec>},
        {"TABDATANORMBROW", build<&TABDATANORMBROW_VO::spec>},
        {"dtadlgDATANORMSUCH_VO", build<&DTADLGDATANORMSUCH_VO::spec>},
        {"dtadlgEinheit_VO", build<&DTADLGEINHEIT_VO::spec>},
        {"TABEINHEITBROW", build<&TABEINHEITBROW_VO::spec>},
        {"dtadlgMWST_VO", build<&DTADLGMWST_VO::spec>},
        {"TABMWSTBROW", build<&TABMWSTBROW_VO::spec>},
        {"dtaMietArtikel_VO", build<&DTAMIETARTIKEL_VO::spec>},
        {"dtaMietArtikelGrossBild_VO", build<&DTAMIETARTIKELGROSSBILD_VO::spec>},
        {"MA_dlgdtaMietartSUCH2_VO", build<&MA_DLGDTAMIETARTSUCH2_VO::spec>},
        {"TABMIETARTIKELBROW", build<&TABMIETARTIKELBROW_VO::spec>},
        {"TABKUNDARTIKEL", build<&TABKUNDARTIKEL_VO::spec>},
        {"TABKUNDENBERKUNG", build<&TABKUNDENBERKUNG_VO::spec>},
        {"TABKUNRECHTEXT", build<&TABKUNRECHTEXT_VO::spec>},
        {"ddlgKundenAnzeige_VO", build<&DDLGKUNDENANZEIGE_VO::spec>},
        {"dtaAnrede_VO", build<&DTAANREDE_VO::spec>},
        {"TabAnredeBrow", build<&TABANREDEBROW_VO::spec>},
        {"dtadlgKun_Suche_Neu_VO", build<&DTADLGKUN_SUCHE_NEU_VO::spec>},
        {"TabKunSuche", build<&TABKUNSUCHE_VO::spec>},
        {"dtadlgKunSUCHE_VO", build<&DTADLGKUNSUCHE_VO::spec>},
        {"dtaKunden_VO", build<&DTAKUNDEN_VO::spec>},
        {"TABKUNDEDATEN1", build<&TABKUNDEDATEN1_VO::spec>},
        {"TABKundenBrowser", build<&TABKUNDENBROWSER_VO::spec>},
        {"dlgMahngrudauswahl_VO", build<&DLGMAHNGRUDAUSWAHL_VO::spec>},
        {"dtadlgFeiertage_VO", build<&DTADLGFEIERTAGE_VO::spec>},
        {"TabFeiertageTabelle", build<&TABFEIERTAGETABELLE_VO::spec>},
        {"dtadlgMahnEinstell_VO", build<&DTADLGMAHNEINSTELL_VO::spec>},
        {"TabMahnTabelle", build<&TABMAHNTABELLE_VO::spec>},
        {"TabMahnGrunddaten", build<&TABMAHNGRUNDDATEN_VO::spec>},
        {"dtadlgMahnInkasso_VO", build<&DTADLGMAHNINKASSO_VO::spec>},
        {"TabMahnInkassoTabelle", build<&TABMAHNINKASSOTABELLE_VO::spec>},
        {"TabMahnInkassoEdit", build<&TABMAHNINKASSOEDIT_VO::spec>},
        {"dtadlgMahnNeu_VO", build<&DTADLGMAHNNEU_VO::spec>},
        {"TabMahnNeuBrowser", build<&TABMAHNNEUBROWSER_VO::spec>},
        {"TabEdit", build<&TABEDIT_VO::spec>},
        {"TabMahnNeuText", build<&TABMAHNNEUTEXT_VO::spec>},
        {"dlgExport_VO", build<&DLGEXPORT_VO::spec>},
        {"dlgImport_VO", build<&DLGIMPORT_VO::spec>},
        {"dlgRuriStorno_VO", build<&DLGRECHSTORNO_VO::spec>},
        {"dlgMahngebuehrBuchen__VO", build<&DLGMAHNGEBUEHRBUCHEN_VO::spec>},
        {"RE_dtadlgBestaetigung_VO", build<&RE_DTADLGBESTAETIGUNG_VO::spec>},
        {"TABBESTAETIGUNG", build<&RE_DTADLGBESTAETIGUNG_VO::pageSpec>},
        {"dtadlgRuriArt_Edit_VO", build<&DTADLGRECHART_EDIT_VO::spec>},
        {"dtadlgSerie_VO", build<&DTADLGSERIE_VO::spec>},
        {"dtaRuriVerw_VO", build<&DTARECHVERW_VO::spec>},
        {"re_dlgReVonBis_VO", build<&RE_DLGREVONBIS_VO::spec>},
        {"dlgRuri_Info_VO", build<&DLGRECH_INFO_VO::spec>},
        {"dlgRuriDel_VO", build<&DLGRECHDEL_VO::spec>},
        {"dtadlgRuriTeil_VO", build<&DTADLGRECHTEIL_VO::spec>},
        {"TABRECHTEILBROWSER", build<&TABRECHTEILBROWSER_VO::spec>},
        {"TABRECHVERW_BROWSE", build<&TABRECHVERW_BROWSE_VO::spec>},
        {"TabRuriVerw_EDIT1", build<&TABRECHVERW_EDIT1_VO::spec>, {"PSHARTPOS1", "PSHARTDATA"}},
        {"dlgBlitzPos_VO", build<&DLGBLITZPOS_VO::spec>},
        {"dlgBrutto_VO", build<&DLGBRUTTO_VO::spec>},
        {"dlgZu_Ab_VO", build<&DLGZU_AB_VO::spec>},
        {"dtadlgAufPos_VO", build<&DTADLGAUFPOS_VO::spec>},
        {"dtaMiet_Auft_VO", build<&DTAMIET_AUFT_VO::spec>},
        {"TABAUF_BROWSE", build<&TABAUF_BROWSE_VO::spec>},
        {"TabAuf_EDIT1", build<&TABAUF_EDIT1_VO::spec>, {"PSHARTPOS1", "PSHARTDATA"}},
        {"dlgDruck_vo", build<&DLGDRUCK_VO::spec>},
        {"dlgDruckvorlage_VO", build<&DLGDRUCKVORLAGE_VO::spec>},
        {"dlgRuri_Uni_VO", build<&DLGRECH_UNI_VO::spec>},
        {"dtadlgDruck_VO", build<&DTADLGDRUCK_VO::spec>},
        {"br_dtadlgType_VO", build<&BR_DTADLGTYPE_VO::spec>},
        {"TabTypeBrowse", build<&TABTYPEBROWSE_VO::spec>},
        {"TabTypeEdit1", build<&TABTYPEEDIT1_VO::spec>},
        {"dtadlgVorlage_VO", build<&DTADLGVORLAGE_VO::spec>},
        {"TabVorlageBrowse", build<&TABVORLAGEBROWSE_VO::spec>},
        {"TabVorlageEdit1", build<&TABVORLAGEEDIT1_VO::spec>},
        {"DLGBERECHNE_WARNUNG_VO", build<&DLGBERECHNE_WARNUNG_VO::spec>},
        {"DLGDATUM_VO", build<&DLGDATUM_VO::spec>},
        {"DLGDTAKOPFFUSS_VO", build<&DLGDTAKOPFFUSS_VO::spec>},
        {"DLGDTASYSDBF_VO", build<&DLGDTASYSDBF_VO::spec>},
        {"TABANGEBOT", build<&TABANGEBOT_VO::spec>},
        {"TABZEZEDAZO", build<&TABZEZEDAZO_VO::spec>},
        {"TABLIEFERSCHEIN", build<&TABLIEFERSCHEIN_VO::spec>},
        {"TABMAHNUNG", build<&TABMAHNUNG_VO::spec>},
        {"TABGRUNDDATEN", build<&TABGRUNDDATEN_VO::spec>},
        {"TABSYSZEZEDAZOSTEXT", build<&TABSYSZEZEDAZOSTEXT_VO::spec>},
        {"TABSYSFIRMA", build<&TABSYSFIRMA_VO::spec>},
        {"dlgBrower_EDIT_VO", build<&DLGBROWER_EDIT_VO::spec>},
        {"dtadlgRuriBem_VO", build<&DTADLGRECHBEM_VO::spec>},
        {"TABMIETARTIKELEDIT1", build<&TABMIETARTIKELEDIT1_VO::spec>},
        {"TABPFAD_PDF", build<&TABPFAD_PDF_VO::spec>},
        {"TabMahnFreundlich", build<&TABMAHNFREUNDLICH_VO::spec>},
        {"TabMahnNormal", build<&TABMAHNNORMAL_VO::spec>},
        {"TabMahnEnergisch", build<&TABMAHNENERGISCH_VO::spec>},
        {"dlgAboutReportManager_VO", build<&reportmanager::DLGABOUT_VO::spec>},
        {"dtadlgMaske_VO", build<&reportmanager::DTADLGMASKE_VO::spec>},
        {"dtadlgDruckReportManager_VO", build<&reportmanager::DTADLGDRUCK_VO::spec>},
        {"TABSYSDRUCK", build<&reportmanager::TABSYSDRUCK_VO::spec>},
    };
    // Later calls come straight here and return the same vector, so addresses of entries may be
    // kept.
    return forms;
}

} // namespace telv::test
