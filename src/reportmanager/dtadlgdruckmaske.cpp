/*
 * Manages the print definitions of one program area. The constructor limits the table to the area,
 * puts the grid over it, sets the buttons and then listens to the table, so that later moves and
 * changes update the buttons. The methods share the table's current record: editing, switching,
 * copying and deleting act on it, so code that moves the table changes what they work on. Opening
 * a report hands it to the main window and ends this one; file work for copies is left to
 * ReportCopies.
 */
#include "reportmanager/dtadlgdruckmaske.h"

#include "db/base/datafolder.h"
#include "db/settings/sysdruckexpression.h"
#include "db/settings/sysdrucknames.h"
#include "db/settings/sysdruckscope.h"
#include "platform/gui/message_service.h"
#include "print/definition_grid.h"
#include "print/template_kind.h"
#include "reportmanager/winshell.h"
#include "shell/record_writer.h"

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;
using platform::dataserver::ScopeEnd;
using platform::gui::infoBox;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace reportmanager {
namespace {

constexpr int kAreaWidth = 15;

struct AreaCaption {
    const char* area;
    const char* caption;
};

constexpr AreaCaption kAreaCaptions[] = {
    {"KUNDE", "Reports der Kundenbearbeitung"},     {"RECHNUNG", "Reports der Rechnungsverwaltung"},
    {"ANGEBOT", "Reports der Angebotsverwaltung"},  {"ARTIKEL", "Reports der Artikelverwaltung"},
    {"RECHNUNGSINFO", "Reports Rechnungsinfo"},      {"MAHNWESEN", "Reports Mahnwersen"},
};

// Compares without blanks, because area words may be padded to the key width. Only these two areas
// get the template button and its legend.
bool templateArea(const QString& area)
{
    const QString word = area.trimmed();
    return word == QLatin1String("ANGEBOT") || word == QLatin1String("RECHNUNG");
}

} // namespace

DTADLGDRUCKMASKE::DTADLGDRUCKMASKE(WINSHELL* owner, const QString& scopeKey, const QString& areaWord, bool copies)
    : DTADLGMASKE_VO(owner), m_shell(owner), m_scopeKey(scopeKey), m_areaWord(areaWord), m_copies(copies)
{
    addCommands<DTADLGDRUCKMASKE>({{"PSHENDE", &DTADLGDRUCKMASKE::PSHENDE},
                                   {"PSHEDIT", &DTADLGDRUCKMASKE::PSHEDIT},
                                   {"PSHALTERNATIV", &DTADLGDRUCKMASKE::PSHALTERNATIV},
                                   {"PSHSTATUS", &DTADLGDRUCKMASKE::PSHSTATUS},
                                   {"PSHVORLAGE", &DTADLGDRUCKMASKE::PSHVORLAGE},
                                   {"PSHCOPYREP", &DTADLGDRUCKMASKE::PSHCOPYREP},
                                   {"PSHDELETE", &DTADLGDRUCKMASKE::PSHDELETE}});
    setDefaultCommand(QStringLiteral("PSHEDIT"));
    // The scope is set before INITGRID, so the grid starts on the area's records and not on the
    // whole table.
    FILTER(true);
    if (!templateArea(areaWord)) {
        for (const char* name : {"PSHVORLAGE", "SINGLELINEEDIT5", "FIXEDTEXT6"})
            control<QWidget>(QString::fromLatin1(name))->hide();
    }
    INITGRID();
    KOPIERBUTTONANZEIGE();
    ISTALTERNATIV();
    setHelpTopic(QStringLiteral("Report_auswaehlen"));
    // Attached last, so the moves made while setting up are not reported to a half-built window.
    sysDruck().server().attach(this);
}

// Detaches first, so the table no longer reports to a window that is going away. The grid widget
// outlives this class's members, as the base classes are destroyed after them; it must let go of
// the source before m_source is freed.
DTADLGDRUCKMASKE::~DTADLGDRUCKMASKE()
{
    sysDruck().server().detach(this);
    if (m_source)
        grid()->use(nullptr);
}

bool DTADLGDRUCKMASKE::hasRecord() const
{
    // False for a closed table and also when the scope holds no record, so the methods that read
    // fields ask here first.
    return sysDruck().Used() && !sysDruck().EoF();
}

void DTADLGDRUCKMASKE::FILTER(bool on)
{
    dbSysDruck& table = sysDruck();
    if (!on) {
        table.ORDERSCOPE(ScopeEnd::Top, std::nullopt);
        table.ORDERSCOPE(ScopeEnd::Bottom, std::nullopt);
        table.GoTop();
        return;
    }
    // Without a scope key there is no area to limit to: after the message the table is listed in
    // order D_01 and the window keeps its title.
    if (m_scopeKey.isEmpty()) {
        infoBox(QStringLiteral("INDEXFEHLER"), QStringLiteral("...."));
        table.SETORDER(QStringLiteral("D_01"));
        table.GoTop();
        return;
    }
    // The word is trimmed for the comparison because an earlier call has already padded it. An
    // area that is not in the list leaves the title unchanged.
    for (const AreaCaption& row : kAreaCaptions)
        if (m_areaWord.trimmed() == QLatin1String(row.area))
            setWindowTitle(QString::fromUtf8(row.caption));
    // The old bounds go before the order changes, and the new ones are set on the new order. Equal
    // top and bottom bounds leave just the records with this key.
    table.ORDERSCOPE(ScopeEnd::Top, std::nullopt);
    table.ORDERSCOPE(ScopeEnd::Bottom, std::nullopt);
    table.GoTop();
    // Pads the word to the key width: "KUNDE" becomes 5 letters and 10 blanks. The padded word
    // stays in the member because ReportCopies compares it with the full text of D_INDEX_2;
    // padding it again changes nothing.
    m_areaWord = m_areaWord.leftJustified(kAreaWidth, QLatin1Char(' '));
    table.SETORDER(QStringLiteral("D_02"));
    const FieldValue key(m_areaWord.toUpper());
    table.ORDERSCOPE(ScopeEnd::Top, key);
    table.ORDERSCOPE(ScopeEnd::Bottom, key);
    table.GoTop();
}

void DTADLGDRUCKMASKE::INITGRID()
{
    platform::gui::GridBrowser* list = grid();
    m_source = std::make_unique<TableGridSource>(sysDruck());
    initDefinitionGrid(*list, *m_source, {{"D_MODI", "Status:", 80}, {"D_REP_NAME", "Name:", 80}, {"D_BESCHR", "Beschreibung:", 100}}, 2);
    // Long descriptions wrap within their row.
    list->setWordWrap(true);
    connect(list, &platform::gui::GridBrowser::cellDoubleClicked, this, &DTADLGDRUCKMASKE::CELLDOUBLECLICK);
}

void DTADLGDRUCKMASKE::refreshGrid()
{
    if (m_source)
        grid()->refresh();
}

void DTADLGDRUCKMASKE::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    // Checked on each notification, since the switch can change while the record stays the same.
    // The delete button depends on the current record, so it follows the kinds that can bring
    // another one.
    ISTALTERNATIV();
    if (what == Notification::RecordMoved || what == Notification::RecordAppended
        || what == Notification::RecordDeleted || what == Notification::OrderChanged)
        COPYPRINTDBF_ICH_BIN_EIN_KOPIERBUTTON();
}

// Sets the button and also returns the state, which EDIT uses to choose between the two reports.
bool DTADLGDRUCKMASKE::ISTALTERNATIV()
{
    const bool on = hasRecord() && sysDruck().D_IST_NEU.value().toLogic();
    button("PSHALTERNATIV")->setEnabled(on);
    return on;
}

void DTADLGDRUCKMASKE::PSHSTATUS()
{
    if (!hasRecord())
        return;
    SAVEWIN();
    dbSysDruck& table = sysDruck();
    // A key that cannot be parsed, or one of order 2, switches nothing; the record is still read
    // again and the grid redrawn.
    const auto scope = db::SysDruckScope::parse(m_scopeKey);
    // Order 2 holds the area word, which has no status.
    if (scope && scope->digit() != 2) {
        const QString stored = table.FIELDGET(scope->field()).toText();
        // Tries the switch on the stored text first: an empty result means the passive mark does
        // not fit, and the user is told instead of the record being changed.
        if (!scope->switched(stored))
            infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der Status kann nicht gewechselt werden: > %1 < lässt "
                                                               "keinen Platz für die Kennzeichnung als passiv.")
                                                    .arg(stored.trimmed()));
        else
            table.SwitchStatus(*scope);
    }
    table.Skip(0);
    refreshGrid();
}

// Both buttons and the double click lead to EDIT, which picks the report by D_IST_NEU and not by
// the control that was used.
void DTADLGDRUCKMASKE::PSHEDIT()
{
    EDIT();
}

void DTADLGDRUCKMASKE::PSHALTERNATIV()
{
    EDIT();
}

void DTADLGDRUCKMASKE::CELLDOUBLECLICK()
{
    EDIT();
}

void DTADLGDRUCKMASKE::EDIT()
{
    dbSysDruck& table = sysDruck();
    QString report;
    QString parameters;
    if (hasRecord()) {
        if (ISTALTERNATIV()) {
            const QString alternative = table.D_REP_NEU.value().toText().trimmed();
            // An alternative is taken only if its file is found in the data folder. Otherwise the
            // name stays empty and the first message below ends the call; there is no fall-back to
            // the standard report.
            if (db::SysDruckNames::reportFile(db::dataFolder(), alternative))
                report = alternative;
        } else {
            report = table.D_REP_NAME.value().toText().trimmed();
        }
        parameters = table.D_DBFTABLE.value().toText().trimmed();
    }
    if (report.isEmpty() || parameters.isEmpty()) {
        infoBox(QStringLiteral("INFO"), QStringLiteral("EDIT Array muß in DBF vorhanden sein\r\n.. "));
        return;
    }
    // The stored text runs in the expression sandbox: it can only build the array.
    const auto array = db::SysDruckExpression::evaluate(parameters, {});
    // A text that fails to evaluate and one that gives another type, such as a single number, end
    // the same way: a message, and this window stays open.
    if (!array || array->type() != platform::runtime::ValueType::Array) {
        infoBox(QStringLiteral("INFO"), QStringLiteral("MAKRO WEIST FEHLER AUF!"));
        return;
    }
    // The guarded pointer becomes null if the main window is destroyed first; then this window
    // just closes.
    if (m_shell)
        m_shell->SYSDRUCKMASKEDDIT(report, *array);
    PSHENDE();
}

void DTADLGDRUCKMASKE::PSHVORLAGE()
{
    if (TemplateKind::choose(this, sysDruck(), m_areaWord))
        refreshGrid();
}

void DTADLGDRUCKMASKE::LEERE_ALTE_VORLAGEN(const QString& kind)
{
    TemplateKind::clearOthers(sysDruck(), kind);
}

void DTADLGDRUCKMASKE::PSHENDE()
{
    reject();
}

// ---------------------------------------------------------------------------------------------
// Report copies

void DTADLGDRUCKMASKE::KOPIERBUTTONANZEIGE()
{
    button("PSHCOPYREP")->setEnabled(m_copies);
    if (m_copies)
        COPYPRINTDBF_ICH_BIN_EIN_KOPIERBUTTON();
    else
        button("PSHDELETE")->setEnabled(false);
}

void DTADLGDRUCKMASKE::COPYPRINTDBF_ICH_BIN_EIN_KOPIERBUTTON()
{
    // A copy is recognised by its report name alone: the part before the first point must end in
    // "_COPY", in upper or lower case.
    button("PSHDELETE")->setEnabled(hasRecord() && ReportCopies::isCopy(sysDruck().D_REP_NAME.value().toText()));
}

void DTADLGDRUCKMASKE::PSHCOPYREP()
{
    // Zero means that no copy was made. The record number is needed because COPYPRINTDBF leaves
    // the table on the area's first record, not on the new one.
    if (const std::uint32_t copy = COPYPRINTDBF()) {
        sysDruck().GoTo(copy);
        refreshGrid();
    }
}

std::uint32_t DTADLGDRUCKMASKE::COPYPRINTDBF()
{
    if (!hasRecord())
        return 0;
    SAVEWIN();
    dbSysDruck& table = sysDruck();
    const QString source = table.D_REP_NAME.value().toText().trimmed();
    // The file is copied before the definition is written, so a failed file copy ends here with
    // the table unchanged.
    const QString copy = COPYPRINTDBF_KOPIERE_DATEI(source, COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(source));
    if (copy.isEmpty())
        return 0;
    // Collected before the filter is lifted, because FILTER moves to the first record and the
    // source's fields would be lost.
    const auto values = ReportCopies::definitionOf(table, copy);
    FILTER(false);
    // The number is read before the filter returns, since that moves the table away from the new
    // record.
    const std::uint32_t record = RecordWriter(table).append(values) ? table.RECNO() : 0;
    FILTER(true);
    return record;
}

QString DTADLGDRUCKMASKE::COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(const QString& source) const
{
    return ReportCopies(m_areaWord).newName(source);
}

// Returns the name of the new file, or an empty text if the source is not found or the copy fails.
QString DTADLGDRUCKMASKE::COPYPRINTDBF_KOPIERE_DATEI(const QString& source, const QString& copy) const
{
    return ReportCopies(m_areaWord).copyFile(source, copy);
}

void DTADLGDRUCKMASKE::PSHDELETE()
{
    COPYPRINTDBF_LOESCHE_DATEI();
}

void DTADLGDRUCKMASKE::COPYPRINTDBF_LOESCHE_DATEI()
{
    if (!hasRecord())
        return;
    dbSysDruck& table = sysDruck();
    // A definition whose report file is not found is left alone, without a question.
    if (!db::SysDruckNames::reportFile(db::dataFolder(), table.D_REP_NAME.value().toText()))
        return;
    const QString description = table.D_BESCHR.value().toText().trimmed();
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"),
                                   QStringLiteral("Möchten Sie wirklich > ") + description + QStringLiteral(" < löschen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    // The report file stays: only the definition goes.
    RecordWriter(table).remove();
    refreshGrid();
}

} // namespace reportmanager
