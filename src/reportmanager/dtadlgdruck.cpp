#include "reportmanager/dtadlgdruck.h"

#include "platform/gui/message_service.h"
#include "print/print_definition.h"
#include "print/report_run.h"

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;

namespace reportmanager {
namespace {

constexpr int kScopeWidth = 15;

// ORDER MANAGER-SPECIAL-PRINTS: the special prints a definition may name. A name that is not in
// this table runs nothing: no method is ever looked up by a stored text.
struct ManagerSpecialPrint {
    const char* name;
    void (DTADLGDRUCK::*print)();
};

constexpr ManagerSpecialPrint kManagerSpecialPrints[] = {
    {"PRNTEST", &DTADLGDRUCK::PRNTEST},
};

} // namespace

DTADLGDRUCK::DTADLGDRUCK(::WINSHELL* owner, const PrintRequest& request)
    : DTADLGDRUCK_VO(owner), m_request(request)
{
    addCommands<DTADLGDRUCK>({{"PSHDRUCKEN", &DTADLGDRUCK::PSHDRUCKEN}, {"PSHENDE", &DTADLGDRUCK::PSHENDE}});
    setDefaultCommand(QStringLiteral("PSHDRUCKEN"));
    setWindowTitle(m_request.caption(QStringLiteral(" D R U C K M E N Ü ")));
    showScope();
    CHKVORSCHAU()->setChecked(true);
}

void DTADLGDRUCK::showScope()
{
    dbSysDruck& table = sysDruck();
    const QString key = m_request.scopeKey();
    if (key.isEmpty()) {
        table.SETORDER(QStringLiteral("D_01"));
        table.GoTop();
        return;
    }
    const int digit = key.at(0).digitValue();
    // Another first character keeps the table's own order and position.
    if (digit < 1 || digit > 3)
        return;
    table.SETORDER(QStringLiteral("D_0%1").arg(digit));
    const FieldValue value(key.mid(2).leftJustified(kScopeWidth, QLatin1Char(' ')).toUpper());
    table.ORDERSCOPE(ScopeEnd::Top, value);
    table.ORDERSCOPE(ScopeEnd::Bottom, value);
    table.GoTop();
}

void DTADLGDRUCK::PSHDRUCKEN()
{
    dbSysDruck& table = sysDruck();
    if (!table.Used() || table.EoF())
        return;
    const bool vorschau = CHKVORSCHAU()->isChecked();
    const bool setup = CHKSETUP()->isChecked();
    // The definition as stored now: another station may have changed it since it was listed.
    table.Skip(0);
    PrintDefinition definition = PrintDefinition::read(table);
    if (!definition.special.isEmpty()) {
        for (const ManagerSpecialPrint& row : kManagerSpecialPrints)
            if (definition.special == QLatin1String(row.name))
                (this->*row.print)();
        return;
    }
    // This dialog runs the definition's own report without margins.
    definition.alternativeOn = false;
    definition.margins = {};
    Margins held;
    ReportRun run(this, definition, m_request, m_printer);
    run.DRUCKEN({vorschau, setup, false}, held);
    m_druckOK = run.lDruckOK();
}

void DTADLGDRUCK::PRNTEST()
{
    platform::gui::infoBox(QStringLiteral("angekommen"), QStringLiteral("Text\r\n.. "));
}

void DTADLGDRUCK::PSHENDE()
{
    reject();
}

} // namespace reportmanager
