/*
 * Runs a report file over the invoice register for a span of dates and shows it in a preview. The
 * file is located first, then order, range and heading variables are set, and the preview opens
 * only if the variables were accepted and the report is valid.
 */
#include "invoices/prn_ruri.h"

#include "db/base/datafolder.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"
#include "platform/report/kit_report.h"

using platform::runtime::Date;
using platform::runtime::Value;

void printInvoiceList(QWidget* owner, const QString& reportFile, Date von, Date bis)
{
    const QString folder = db::dataFolder();
    const auto found = platform::dbf::FileFinder::find((folder + reportFile).toStdString());
    if (!found) {
        platform::gui::infoBox(QStringLiteral("Info"), QStringLiteral(" Report nicht vorhanden!"));
        return;
    }
    platform::report::KitReport report(
        owner, QString::fromStdString(*found), folder,
        {platform::report::DataSource{QStringLiteral("RECHVERW"), folder + QStringLiteral("RECHVERW.DBF"),
                                      folder + QStringLiteral("RECHVERW.CDX"), QStringLiteral("I06"),
                                      QStringLiteral("DBFCDX")}});
    // The order has to follow the invoice date, because the range below is a seek followed by a
    // run while the condition holds.
    report.SetSortOrder(QStringLiteral("RECHVERW.I_Ruri_Dat I06"));
    // The period's keys travel as values beside the expressions.
    report.SeekExpression(QStringLiteral(" ? "));
    report.WhileExpression(QStringLiteral("(dtos(RECHVERW.I_Ruri_Dat) >=  ?  .and. dtos(RECHVERW.I_Ruri_Dat) <=  ? ) "));
    // Sequence matters: `von` is the start key and lower bound, `bis` the upper bound. They are
    // keys to match dtos(), so 1 to 31 March 2024 is 20240301 to 20240331 and compares correctly
    // as text.
    report.SetSearchParameters({Value::text(von.toKey()), Value::text(bis.toKey())});
    // The dates are wrapped in quotes because the variables take expressions, not plain text.
    const bool set =
        report.SetVarInitExpression(QStringLiteral("cVar1"), QStringLiteral(" '") + QString::fromStdString(von.toGerman()) + QStringLiteral("' "))
        && report.SetVarInitExpression(QStringLiteral("cVar2"), QStringLiteral(" '") + QString::fromStdString(bis.toGerman()) + QStringLiteral("' "));
    if (set && report.IsValid())
        report.PrintPreview(QStringLiteral("Report Test Utility"), QStringLiteral("PRINT.PRN"),
                            QStringLiteral("TELV DATENSYSTEME Report"), QStringLiteral("Please Wait...Printing in Progress"),
                            true, 1);
    report.Close();
}
