/*
 * Drives printing from a list of print definitions. The constructor narrows the definition table
 * to the request's scope, then either fills the grid or prints at once. A print press reads the
 * current record and runs the special print it names, which may change the output flags, date an
 * invoice or queue documents; then comes one report run, or one per queued document. The methods
 * share the current record of sysDruck(), so moving or scoping that table changes what the next
 * one acts on. The request's search elements are replaced while a queue is printed and put back
 * afterwards.
 */
#include "print/dtadlgdruck.h"

#include "admin/program_folders.h"
#include "db/base/datafolder.h"
#include "db/settings/sysdrucknames.h"
#include "db/settings/sysdruckscope.h"
#include "platform/gui/message_service.h"
#include "print/date_range_picker.h"
#include "print/definition_grid.h"
#include "print/dlgdruck.h"
#include "print/document_number.h"
#include "print/document_stamps.h"
#include "print/report_run.h"
#include "print/template_kind.h"
#include "shell/dlgrech_uni.h"
#include "shell/menu_builder.h"
#include "shell/record_writer.h"
#include "shell/winshell.h"
#include "util/file_names.h"
#include "util/ini_file.h"
#include "util/version.h"

#include <QFile>
#include <QMenu>
#include <utility>

using db::SysDruckNames;
using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;
using platform::gui::infoBox;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::gui::questionBox;
using platform::runtime::Date;

namespace {

constexpr int kScopeWidth = 15;
// The message in R_VONBIS spells this figure out as text, so both have to change together.
constexpr int kMostInvoices = 100;

// ORDER SPECIAL-PRINTS: the special prints a definition may name in D_DBF_NAME. A name that is
// not in this table runs nothing: no method is ever looked up by a stored text.
struct SpecialPrint {
    const char* name;
    bool (DTADLGDRUCK::*print)();
};

// A new special print needs a row here and a public method of this signature, because the pointers
// are formed outside the class.
constexpr SpecialPrint kSpecialPrints[] = {
    {"PRNTEST", &DTADLGDRUCK::PRNTEST},   {"R_VONBIS", &DTADLGDRUCK::R_VONBIS}, {"RL_U_BEZ", &DTADLGDRUCK::RL_U_BEZ},
    {"RL_B_BEZ", &DTADLGDRUCK::RL_B_BEZ}, {"RL_T_BEZ", &DTADLGDRUCK::RL_T_BEZ}, {"B_UNI", &DTADLGDRUCK::B_UNI},
    {"A_UNI", &DTADLGDRUCK::A_UNI},       {"L_UNI", &DTADLGDRUCK::L_UNI},       {"R_UNI", &DTADLGDRUCK::R_UNI},
};

bool (DTADLGDRUCK::*specialPrint(const QString& name))()
{
    for (const SpecialPrint& row : kSpecialPrints)
        if (name == QLatin1String(row.name))
            return row.print;
    // The comparison is exact, capitals included. PSHDRUCKEN takes nullptr as a refusal and prints
    // nothing.
    return nullptr;
}

// A scope value as the index fields hold it: cut or padded to their width, in capitals as the tags
// compare.
QString scopeKey(const QString& value)
{
    // "Kunde" becomes KUNDE followed by ten blanks.
    return value.left(kScopeWidth).leftJustified(kScopeWidth, QLatin1Char(' ')).toUpper();
}

// The caption names what the user prints. A request captioned with its scope, the name of a table
// ("Miet_Auft", "Drucke - RURI_PAU_1"), is captioned with its documents instead.
QString captionOf(const PrintRequest& request)
{
    static const std::pair<const char*, const char*> kDocuments[] = {
        {"MIET_AUFT", "Angebot oder Auftrag drucken"},
        {"RURI_PAU_1", "Rechnung drucken"},
        {"PAUSCHAL1", "Rechnungen des Auftrags drucken"},
    };
    const QString caption = request.caption(QStringLiteral(" D R U C K M E N Ü "));
    const QString scope = request.scopeValue().trimmed();
    // Only a caption with an underscore or one ending in the scope is replaced: with scope
    // RURI_PAU_1, "Drucke - RURI_PAU_1" turns into "Rechnung drucken". A scope without a row in
    // the table keeps its caption.
    if (scope.isEmpty() || (!caption.contains(QLatin1Char('_')) && !caption.endsWith(scope, Qt::CaseInsensitive)))
        return caption;
    for (const auto& [document, title] : kDocuments)
        if (scope.compare(QLatin1String(document), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(title);
    return caption;
}

} // namespace

DTADLGDRUCK::DTADLGDRUCK(WINSHELL* owner, const PrintRequest& request, const QString& kind)
    : DTADLGDRUCK_VO(owner), m_shell(owner), m_request(request), m_registration(this, owner)
{
    addCommands<DTADLGDRUCK>({{"PSHDRUCKEN", &DTADLGDRUCK::PSHDRUCKEN},
                              {"PSHUEBER", &DTADLGDRUCK::PSHDRUCKEN},
                              {"PSHENDE", &DTADLGDRUCK::PSHENDE},
                              {"PSHOPTIONEN", &DTADLGDRUCK::PSHOPTIONEN},
                              {"PSHSTATUSWECHSEL", &DTADLGDRUCK::PSHSTATUSWECHSEL},
                              {"PSHVORLAGE", &DTADLGDRUCK::PSHVORLAGE}});
    setDefaultCommand(QStringLiteral("PSHDRUCKEN"));
    setWindowTitle(captionOf(m_request));
    // Has to come before m_bereich is read and before the template search of direct mode, since
    // both work on the records this scope leaves.
    SCOPE_ANZEIGE(false);
    // The first definition of the scope decides the area for the dialog's lifetime. An empty scope
    // leaves it blank, which hides the template controls as well.
    m_bereich = sysDruck().EoF() ? QString() : sysDruck().D_INDEX_2.value().toText().trimmed();
    if (!m_bereich.startsWith(QLatin1String("ANGEBOT")) && !m_bereich.startsWith(QLatin1String("RECHNUNG"))) {
        for (const char* name : {"FIXEDTEXT5", "SINGLELINEEDIT5", "PSHVORLAGE"})
            control<QWidget>(QString::fromLatin1(name))->hide();
    }
    // `clicked` is emitted for the user's clicks and not for setChecked(), so code that sets the
    // box does not rebuild the list.
    connect(CHK_ANZEIGE(), &QCheckBox::clicked, this, [this] { BUTTONCLICK(QStringLiteral("CHK_ANZEIGE")); });
    if (kind.isEmpty()) {
        setModal(false);
        setHelpTopic(QStringLiteral("Druckmenue"));
        CHKVORSCHAU()->setChecked(true);
        INITGRID();
    } else {
        // Direct mode builds no grid, so m_source stays null; the destructor and PSHVORLAGE test
        // for that. The dialog closes whether or not a template print was found.
        VORGABEVORBEREITUNG(kind);
        PSHENDE();
    }
}

DTADLGDRUCK::~DTADLGDRUCK()
{
    // The grid belongs to the base dialog and is still there when the member m_source is
    // destroyed, so it must let go of the source first.
    if (m_source)
        grid()->use(nullptr);
}

void DTADLGDRUCK::done(int result)
{
    // In Qt reject() ends in done(), so releasing the registration here covers PSHENDE too.
    m_registration.release();
    DTADLGDRUCK_VO::done(result);
}


void DTADLGDRUCK::PSHENDE()
{
    reject();
}

// ---------------------------------------------------------------------------------------------
// The list

void DTADLGDRUCK::SCOPE_ANZEIGE(bool full)
{
    dbSysDruck& table = sysDruck();
    // Both ends are lifted first because the branch for an empty key sets no new ones: without
    // this it would still show the former scope instead of the whole table.
    table.ORDERSCOPE(ScopeEnd::Top, std::nullopt);
    table.ORDERSCOPE(ScopeEnd::Bottom, std::nullopt);
    table.GoTop();
    const QString key = m_request.scopeKey();
    QString value;
    if (key.isEmpty()) {
        table.SETORDER(QStringLiteral("D_01"));
        table.GoTop();
        return;
    }
    if (full) {
        table.SETORDER(QStringLiteral("D_02"));
        value = SCOPE_VOLLANZEIGE(key);
    } else {
        // A key is a digit, a separator and the value: "3_RURI_PAU_1" selects order D_03 and the
        // value RURI_PAU_1.
        const int digit = key.at(0).digitValue();
        if (digit >= 1 && digit <= 3)
            table.SETORDER(QStringLiteral("D_0%1").arg(digit));
        value = key.mid(2);
    }
    // The same key at both ends leaves just the definitions filed under it.
    table.ORDERSCOPE(ScopeEnd::Top, FieldValue(scopeKey(value)));
    table.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(scopeKey(value)));
    table.GoTop();
}

QString DTADLGDRUCK::SCOPE_VOLLANZEIGE(const QString& key)
{
    static const std::pair<const char*, const char*> kAreas[] = {
        {"1_MIET_AUFT", "ANGEBOT"},
        {"1_KUNDE", "KUNDE"},
        {"1_MIET_ART", "ARTIKEL"},
        {"3_RURI_PAU_1", "RECHNUNG"},
    };
    const QString trimmed = key.trimmed();
    // Matches by prefix, so "1_KUNDE" with any ending gives KUNDE. Rows are tried in order: a new
    // one whose prefix begins with an existing prefix has to stand above it.
    for (const auto& [scope, area] : kAreas)
        if (trimmed.startsWith(QLatin1String(scope)))
            return QLatin1String(area);
    return trimmed;
}

void DTADLGDRUCK::INITGRID()
{
    platform::gui::GridBrowser* list = grid();
    // The dialog owns the source and the grid only uses it, which is why the destructor detaches
    // it.
    m_source = std::make_unique<TableGridSource>(sysDruck());
    initDefinitionGrid(*list, *m_source, {{"D_MODI", "Modus", 75}, {"D_IST_NEU", "Altern.-Rep.", 70}, {"D_BESCHR", "Reportart", 140}}, 2);
    // Column 1, counted from 0, is D_IST_NEU: the yes/no field is shown as a check box.
    list->setColumnCheckBox(1, true);
    connect(list, &platform::gui::GridBrowser::cellDoubleClicked, this, &DTADLGDRUCK::PSHDRUCKEN);

    m_menu = new QMenu(list);
    const MenuBuilder items(MENDTADLGDRUCK_VO::spec(), m_menu);
    // The two ids must agree with those in the menu's spec().
    connect(items.action(3167), &QAction::triggered, this, &DTADLGDRUCK::MENALTERNATIVREPORTEIN);
    connect(items.action(3168), &QAction::triggered, this, &DTADLGDRUCK::MENALTERNATIVREPORTAUS);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // popup() returns at once; the choice arrives through the two connections above.
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& at) { m_menu->popup(list->viewport()->mapToGlobal(at)); });
}

void DTADLGDRUCK::BUTTONCLICK(const QString& control)
{
    if (control.trimmed() != QLatin1String("CHK_ANZEIGE"))
        return;
    const bool full = CHK_ANZEIGE()->isChecked();
    // The status can be switched only in the full display. `this->` is needed because the
    // parameter hides the control() template.
    this->control<QWidget>(QStringLiteral("PSHSTATUSWECHSEL"))->setEnabled(full);
    SCOPE_ANZEIGE(full);
}

void DTADLGDRUCK::PSHSTATUSWECHSEL()
{
    dbSysDruck& table = sysDruck();
    const QString key = m_request.scopeKey();
    // An empty key gives 0 and so falls out at the test below.
    const int digit = key.isEmpty() ? 0 : key.at(0).digitValue();
    // The area word of order 2 has no status.
    if (table.EoF() || (digit != 1 && digit != 3))
        return;
    // The digit picks the field too: "3_RURI_PAU_1" reads D_INDEX_3.
    const QString stored = table.FIELDGET(QStringLiteral("D_INDEX_%1").arg(digit)).toText();
    const auto scope = db::SysDruckScope::parse(key);
    // Tried out on the stored text before anything is written, so a mark that does not fit ends in
    // the message and the record stays as it is.
    if (!scope || !scope->switched(stored)) {
        infoBox(QStringLiteral("HINWEIS!"),
                QStringLiteral("Der Reportmodus kann nicht gewechselt werden: für die Kennzeichnung als passiv ist der "
                               "Bereich > %1 < zu lang.")
                    .arg(stored.trimmed()));
        return;
    }
    table.SwitchStatus(*scope);
    // Skip(0) stays on the record and reads it again, so what follows works with the stored state.
    table.Skip(0);
}

// ---------------------------------------------------------------------------------------------
// Alternative reports

void DTADLGDRUCK::MENALTERNATIVREPORTEIN()
{
    _ALTERNATIVREPORT(QStringLiteral("EIN"));
}

void DTADLGDRUCK::MENALTERNATIVREPORTAUS()
{
    _ALTERNATIVREPORT(QStringLiteral("AUS"));
}

void DTADLGDRUCK::_ALTERNATIVREPORT(const QString& word)
{
    dbSysDruck& table = sysDruck();
    if (table.EoF())
        return;
    if (word == QLatin1String("EIN")) {
        if (table.D_IST_NEU.value().toLogic())
            return;
        const QString source = table.D_REP_NAME.value().toText().trimmed();
        // Version 2.51 and report RECH.FRM give 251RECH.FRM, so an alternative is tied to the
        // program version. If D_REP_NEU already holds that name, the || below stops there and
        // nothing is copied or asked.
        const QString target = QString::fromStdString(ZADODEDUROZU_EXE_VERSION()).remove(QLatin1Char('.')) + source;
        // A name the field cannot hold whole would name another file.
        const bool fetched = target.size() <= SysDruckNames::kNameWidth
                             && (table.D_REP_NEU.value().toText().trimmed() == target
                                 || NEUENREOPRTHOLEN(target, source));
        if (!fetched) {
            infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Alternativreport konnte nicht geladen werden."));
            return;
        }
        // Switched on only once the file has been fetched or was already recorded.
        table.SetAlternativeReport(true);
    } else if (word == QLatin1String("AUS")) {
        // Asked before the record is locked; only the file the record names is erased, and only
        // when no other definition uses it.
        const QString stored = table.D_REP_NEU.value().toText().trimmed();
        // With no stored name the question is skipped and nothing is erased.
        const bool erase =
            !stored.isEmpty()
            && questionBox(QStringLiteral("L Ö S C H E N !"),
                           QStringLiteral("Möchten Sie wirklich den Report > %1 < löschen?").arg(stored),
                           MessageButtons::YesNo, MessageIcon::Warning)
                   == MessageAnswer::Yes;
        // The record is changed before the file goes: if the change is refused, the definition
        // keeps both its alternative and the file.
        if (!table.SetAlternativeReport(false))
            return;
        if (erase && !reportInUse(stored))
            if (const auto file = SysDruckNames::reportFile(db::dataFolder(), stored))
                QFile::remove(*file);
    }
    table.Skip(0);
}

bool DTADLGDRUCK::reportInUse(const QString& file) const
{
    // A table object of its own lets the search run through the definitions without moving the
    // dialog's current record.
    dbSysDruck others;
    const std::uint32_t current = sysDruck().RECNO();
    for (others.GoTop(); !others.EoF(); others.Skip()) {
        if (others.RECNO() == current)
            continue;
        // Both name fields count, and capitals do not matter: one definition's RECH.FRM keeps
        // another's rech.frm from being erased.
        for (const db::Field* name : {&others.D_REP_NAME, &others.D_REP_NEU})
            if (name->value().toText().trimmed().compare(file, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

bool DTADLGDRUCK::NEUENREOPRTHOLEN(const QString& target, const QString& source)
{
    const IniFile settings(programFolder() + "Telv_Zezedazo.INI");
    // The bare-name test below matters because `target` is appended to the data folder as it
    // stands; a name with a path in it would lead elsewhere.
    const std::string configured = settings.GetPath("DBF", "REPORT");
    // No entry: there is no folder of alternative reports.
    if (configured.empty() || !SysDruckNames::isBareName(target))
        return false;
    const auto from = SysDruckNames::reportFile(QString::fromStdString(MAXIMALPFAD(configured)), source);
    if (!from)
        return false;
    if (const auto existing = SysDruckNames::reportFile(db::dataFolder(), target)) {
        if (questionBox(QStringLiteral("Überschreiben"),
                        QStringLiteral("Möchten Sie den Report > %1 < überschreiben?").arg(target.trimmed()),
                        MessageButtons::YesNo, MessageIcon::Warning)
            != MessageAnswer::Yes)
            return false;
        // QFile::copy() does not overwrite, so the old file has to go first.
        QFile::remove(*existing);
    }
    return QFile::copy(*from, db::dataFolder() + target);
}

// ---------------------------------------------------------------------------------------------
// Template prints and margins

void DTADLGDRUCK::VORGABEVORBEREITUNG(const QString& kind)
{
    dbSysDruck& table = sysDruck();
    // Goes through the scope the constructor set and stops at the first definition whose D_VOR_REP
    // begins with the kind. The table is left standing there, because PSHDRUCKEN prints the
    // current record.
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        if (table.D_VOR_REP.value().toText().toUpper().startsWith(kind.toUpper())) {
            PSHDRUCKEN();
            return;
        }
    }
    infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Für diesen Druck ist kein Vorlagereport festgelegt.\r\n"
                                                       "Bitte wählen Sie im Druckmenü einen Report als Vorlagereport."));
}

void DTADLGDRUCK::PSHVORLAGE()
{
    // The grid is redrawn only if the choice was made and a grid exists.
    if (TemplateKind::choose(this, sysDruck(), m_bereich) && m_source)
        grid()->refresh();
}

void DTADLGDRUCK::LEERE_ALTE_VORLAGEN(const QString& kind)
{
    TemplateKind::clearOthers(sysDruck(), kind);
}

void DTADLGDRUCK::PSHOPTIONEN()
{
    dbSysDruck& table = sysDruck();
    if (table.EoF())
        return;
    m_held = PrintDefinition::read(table).margins;
    // A definition whose margins add up to 0 has nothing to edit, so the dialog does not open.
    if (m_held.sum() == 0)
        return;
    DLGDRUCK margins(this, m_held.oben, m_held.unten, m_held.links, m_held.rechts);
    margins.Show();
    m_held = {margins.OBEN(), margins.UNTEN(), margins.LINKS(), margins.RECHTS()};
    // Margins that add up to 0 are not written; the record keeps its former ones.
    if (m_held.sum() != 0)
        SAVE_RAND();
}

void DTADLGDRUCK::SAVE_RAND()
{
    // Margins that storable() turns down leave the record untouched; the four fields are written
    // in one go or not at all.
    if (sysDruck().EoF() || !m_held.storable())
        return;
    RecordWriter(sysDruck()).write({{QStringLiteral("D_T_R"), m_held.oben},
                                    {QStringLiteral("D_B_R"), m_held.unten},
                                    {QStringLiteral("D_L_R"), m_held.links},
                                    {QStringLiteral("D_R_R"), m_held.rechts}});
}

// ---------------------------------------------------------------------------------------------
// Printing

void DTADLGDRUCK::PSHDRUCKEN()
{
    if (sysDruck().EoF())
        return;
    // Kept because each queued document puts its own search elements into m_request; the next
    // press must find the request as it was opened.
    const QString seek = m_request.searchText(2);
    const QString whileExpr = m_request.searchText(3);
    const std::vector<platform::runtime::Value> values = m_request.searchParameters();
    m_documents.clear();
    // Starting values from the check boxes. A special print may overrule them, as optionsPrologue
    // and R_VONBIS do.
    m_vorschau = CHKVORSCHAU()->isChecked();
    m_setup = CHKSETUP()->isChecked();
    m_pdf = false;
    m_outputMade = false;
    m_stamped.reset();
    // Only margins of this press's runs are stored: never those another definition held.
    m_held = {};
    sysDruck().Skip(0);
    const QString special = PrintDefinition::read(sysDruck()).special;
    if (special.isEmpty()) {
        DRUCKEN();
    } else {
        const auto print = specialPrint(special);
        const bool answer = print && (this->*print)();
        // A queue counts even when the answer is false: R_VONBIS works that way. Returning here
        // leaves nothing to put back, since the request is still unchanged and R_UNI sets
        // m_stamped only where it answers true.
        if (m_documents.empty() && !answer)
            return;
        // A true answer without a queue means one run with the request as it is.
        if (m_documents.empty())
            DRUCKEN();
        // DRUCKEN reads m_request, so each document's expressions and values are put there before
        // its run.
        for (const SuchWert& document : m_documents) {
            m_request.setSearchText(2, document.seek);
            m_request.setSearchText(3, document.whileExpr);
            m_request.setSearchParameters(document.parameters);
            DRUCKEN();
        }
    }
    m_documents.clear();
    // Restored before the remaining steps, whatever the runs returned.
    m_request.setSearchText(2, seek);
    m_request.setSearchText(3, whileExpr);
    m_request.setSearchParameters(values);
    // A date stamped for a print that was not made (a preview closed unprinted) is taken back.
    if (m_stamped && !m_outputMade)
        DocumentStamps::unstampInvoiceDate(m_stamped->first, m_stamped->second);
    m_stamped.reset();
    // m_held was emptied at the start of the press, so without margins from a run the definition's
    // record is not written.
    if (m_held.any())
        SAVE_RAND();
}

void DTADLGDRUCK::DRUCKEN()
{
    // The definition as stored now: another station may have changed it since it was listed.
    sysDruck().Skip(0);
    const PrintDefinition definition = PrintDefinition::read(sysDruck());
    ReportRun run(this, definition, m_request, m_printer);
    run.DRUCKEN({m_vorschau, m_setup, m_pdf}, m_held);
    // Holds the result of the latest run only, while m_outputMade below adds up: one printed
    // document of several is enough to keep it true.
    m_druckOK = run.lDruckOK();
    m_outputMade = m_outputMade || run.outputMade();
}

// ---------------------------------------------------------------------------------------------
// Special prints

bool DTADLGDRUCK::optionsPrologue(const QString& kind)
{
    m_vorschau = CHKVORSCHAU()->isChecked();
    m_setup = CHKSETUP()->isChecked();
    // Goes into the options as true and comes back as the user's choice. After a cancel it stays
    // true, which does no harm: the callers answer false, no run follows and the next press resets
    // it.
    m_pdf = true;
    DLGRECH_UNI options(this, kind, m_vorschau, m_pdf);
    options.Show();
    if (!options.RUECK())
        return false;
    m_vorschau = options.VORSCHAU();
    m_pdf = options.PDF();
    return true;
}

bool DTADLGDRUCK::R_UNI()
{
    if (!optionsPrologue(QStringLiteral("RECHNUNG")))
        return false;
    // Without a seek expression the number is empty, which counts as a missing invoice, so nothing
    // is printed.
    const QString number = documentNumber(m_request).value_or(QString());
    // Taken once, so the date written and the date remembered for taking back agree even around
    // midnight.
    const Date today = Date::today();
    switch (DocumentStamps::stampInvoiceDate(number, today)) {
    case DocumentStamps::Stamp::Stamped:
        // Remembered only if this press set the date; an invoice dated earlier keeps its date even
        // when the preview is closed unprinted.
        m_stamped = {number, today};
        return true;
    case DocumentStamps::Stamp::Kept:
        return true;
    case DocumentStamps::Stamp::Missing:
    case DocumentStamps::Stamp::Refused:
        break;
    }
    return false;
}

bool DTADLGDRUCK::A_UNI()
{
    return optionsPrologue(QStringLiteral("ANGEBOT"));
}

bool DTADLGDRUCK::B_UNI()
{
    if (!optionsPrologue(QStringLiteral("Bestaetigung")))
        return false;
    // Only looked up: this print creates no confirmation, so a missing one ends in the message.
    if (DocumentStamps::confirmationExists(documentNumber(m_request).value_or(QString())))
        return true;
    infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Die Bestätigung muss noch angelegt werden."));
    return false;
}

bool DTADLGDRUCK::L_UNI()
{
    if (!optionsPrologue(QStringLiteral("LIEFERSCHEIN")))
        return false;
    // The number drawn here stays with the invoice even if no print is made; only the invoice date
    // of R_UNI is taken back. The next attempt finds the number and draws no new one.
    switch (DocumentStamps::prepareDeliveryNote(documentNumber(m_request).value_or(QString()), Date::today())) {
    case DocumentStamps::DeliveryNote::Ready:
        return true;
    case DocumentStamps::DeliveryNote::NoNumber:
        infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Die Lieferscheinnummer konnte nicht vergeben werden, weil "
                                                           "die Grundeinstellungen gesperrt sind.\r\n"
                                                           "Der Lieferschein wird nicht gedruckt."));
        break;
    case DocumentStamps::DeliveryNote::Missing:
    case DocumentStamps::DeliveryNote::Refused:
        break;
    }
    return false;
}

bool DTADLGDRUCK::R_VONBIS()
{
    // A whole series is printed without preview or printer set-up, whatever the check boxes say.
    m_vorschau = false;
    m_setup = false;
    const auto range = DateRangePicker::factory().make(this);
    range->Show();
    if (range->WAHL() == 0)
        return false;
    bool more = false;
    const QStringList numbers = DocumentStamps::bookedInvoices(range->VON(), range->BIS(), kMostInvoices, more);
    // The message does not stop the print: the first 100 invoices are still queued.
    if (more)
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Mehr als 100 Rechnungen sind nicht erlaubt!"));
    // The number travels as a value, not inside the expressions; documentNumber() finds it there
    // because the seek holds a "?".
    for (const QString& number : numbers)
        m_documents.push_back({QStringLiteral(" ? "), QStringLiteral(" (RECHVERW.I_RECHNUM = ?) "),
                               {platform::runtime::Value::text(number.toStdString())}});
    // The filled queue is what starts the runs. With true and no invoice found, PSHDRUCKEN would
    // print the unchanged request once.
    return false;
}

bool DTADLGDRUCK::RL_U_BEZ()
{
    // The same check boxes PSHDRUCKEN has read, taken again so that the method also works when
    // called by itself. m_pdf is left as it was.
    m_vorschau = CHKVORSCHAU()->isChecked();
    m_setup = CHKSETUP()->isChecked();
    return true;
}

bool DTADLGDRUCK::RL_B_BEZ()
{
    infoBox(QStringLiteral("bbbbb"), QStringLiteral("Text\r\n.. "));
    return RL_U_BEZ();
}

bool DTADLGDRUCK::RL_T_BEZ()
{
    infoBox(QStringLiteral("tttttt"), QStringLiteral("Text\r\n.. "));
    return RL_U_BEZ();
}

bool DTADLGDRUCK::PRNTEST()
{
    infoBox(QStringLiteral("angekommen"), QStringLiteral("Text\r\n.. "));
    RL_U_BEZ();
    // False with an empty queue: PSHDRUCKEN stops after the message and no report runs.
    return false;
}
