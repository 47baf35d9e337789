/*
 * Narrows an invoice table to one order number and sends the current row to printing. The
 * constructor checks the mode, sets order and scope and builds the caption; with an unknown mode
 * it stops before that, and Show then ends at once. Printing needs the owner to be a shell child
 * window, since the main window is reached through it.
 */
#include "invoices/dtadlgrechteil.h"

#include "invoices/invoice_searches.h"
#include "shell/print_request.h"
#include "shell/shell_child_window.h"
#include "shell/winshell.h"
#include "util/global_store.h"

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;

DTADLGRECHTEIL::DTADLGRECHTEIL(QWidget* owner, std::unique_ptr<DBGRUNDSERVER> invoices, const Arguments& arguments)
    : DTADLGRECHTEIL_VO(owner, std::move(invoices))
{
    addCommands<DTADLGRECHTEIL>({{"PSHDRUCKEN", &DTADLGRECHTEIL::PSHDRUCKEN}, {"PSHENDE", &DTADLGRECHTEIL::PSHENDE}});
    const bool register_ = arguments.modus == QLatin1String("RECHVERW");
    if (!register_ && arguments.modus != QLatin1String("AUFTRAG")) {
        m_known = false;
        return;
    }
    DBGRUNDSERVER& list = *table();
    // The scope set below applies to the active order, so the order is chosen first.
    list.SETORDER(QStringLiteral("I08"));
    list.GoTop();
    // The whole field width: a shorter or empty number would scope every order it begins.
    const FieldValue key(arguments.nummer.toUpper().leftJustified(list.FIELDLEN("I_AUFTRAG"), QLatin1Char(' '), true));
    // The same key at both ends leaves just the entries equal to it. In a field 10 wide, "a12"
    // becomes "A12" and seven blanks, which keeps "A123" out.
    list.ORDERSCOPE(ScopeEnd::Top, key);
    list.ORDERSCOPE(ScopeEnd::Bottom, key);
    // Moves to the first record inside the new scope, or to the end of the table if there is none;
    // the caption below relies on that.
    list.GoTop();
    const QString customer = QStringLiteral("\t   Kund.Nr.: ") + arguments.kunNr + QStringLiteral(" - ")
                             + arguments.kunName.trimmed();
    if (register_) {
        setWindowTitle(QStringLiteral(" Ruri.-Nr.: ") + arguments.nummer + QStringLiteral("  Modus: ")
                       + arguments.modusText.trimmed() + customer);
        return;
    }
    // The order number of the invoices listed; blank when the order has none.
    const QString auftrag = list.EoF() ? QString(9, QLatin1Char(' ')) : list.FIELDGET("I_AUFTRAG").toText();
    setWindowTitle(QStringLiteral(" AuftragsNr.: ") + auftrag + customer);
}

int DTADLGRECHTEIL::Show()
{
    if (!m_known) {
        PSHENDE();
        return 0;
    }
    return DTADLGRECHTEIL_VO::Show();
}

void DTADLGRECHTEIL::PSHDRUCKEN()
{
    DBGRUNDSERVER& list = *table();
    // An empty list has no current record, so its number stays empty and nothing is printed.
    const QString nummer = list.EoF() ? QString() : list.FIELDGET("I_RECHNUM").toText().toUpper();
    if (nummer.trimmed().isEmpty())
        return;
    const auto* window = qobject_cast<ShellChildWindow*>(parentWidget());
    WINSHELL* shell = window ? window->owner() : nullptr;
    if (!shell)
        return;
    // Cutting the first two characters gives "PAUSCHAL1" and so the title "Drucke - PAUSCHAL1".
    const QString scope = QStringLiteral("1_PAUSCHAL1");
    // The global may hold something other than text; cFA then gets an empty string.
    const platform::runtime::Value title = GETGLOBAL("LANGTITEL");
    PrintRequest request({scope, QStringLiteral("Drucke - ") + scope.mid(2),
                          invoiceNumberSearches(),
                          QStringList{PrintRequest::variable("cName", QStringLiteral("TEST")),
                                      PrintRequest::variable("cHallo", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cLEER", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cNORMAL", QString()),
                                      PrintRequest::variable("cFA", title.type() == platform::runtime::ValueType::Text
                                                                        ? QString::fromStdString(title.asText())
                                                                        : QString())}});
    // The number goes out in upper case but untrimmed; trimming served the emptiness test alone.
    request.setSearchParameters({platform::runtime::Value::text(nummer.toStdString())});
    shell->SYSDRUCK(request);
}

void DTADLGRECHTEIL::PSHENDE()
{
    reject();
}
