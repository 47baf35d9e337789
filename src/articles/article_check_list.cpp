/*
 * Previews a report over an article table that the caller has already opened and scoped. The three
 * selection values become start values of report variables first, and the preview follows when all
 * of them were taken.
 */
#include "articles/article_check_list.h"

#include "db/base/datafolder.h"
#include "platform/report/kit_report.h"

namespace {

// A report variable's start value: the text as one literal between apostrophes.
QString checkListLiteral(const QString& value)
{
    // The bound 4711 becomes '4711' with a blank on either side; an empty bound, as in a full
    // selection, becomes an empty literal, so the variable is still set.
    return QStringLiteral(" '") + value + QStringLiteral("' ");
}

} // namespace

void printArticleCheckList(QWidget* owner, dbMiet_Art& selection, const CheckListVariables& variables)
{
    using platform::report::DataSource;
    const QString folder = db::dataFolder();
    // The data source carries a pointer to the caller's table server, so `selection` has to stay
    // open until the report is closed.
    platform::report::KitReport report(
        owner, folder + QStringLiteral("MA_Ausw.RPT"), folder,
        {DataSource{QStringLiteral("Miet_art"), folder + QStringLiteral("Miet_art.DBF"),
                    folder + QStringLiteral("Miet_art.CDX"), QStringLiteral("A01"), QStringLiteral("DBFCDX"),
                    &selection.server()}});
    // The chain stops at the first variable that is refused; `set` is then false and the preview
    // is left out.
    const bool set = report.SetVarInitExpression(QStringLiteral("cVar1"), checkListLiteral(variables.lower))
                     && report.SetVarInitExpression(QStringLiteral("cVar2"), checkListLiteral(variables.upper))
                     && report.SetVarInitExpression(QStringLiteral("cVar3"),
                                                    checkListLiteral(variables.skipNoDiscount ? QStringLiteral("TRUE")
                                                                                              : QStringLiteral("FALSE")));
    // A missing or broken report file shows no preview and no message.
    if (set && report.IsValid())
        report.PrintPreview(QStringLiteral("Report Test Utility"), QStringLiteral("PRINT.PRN"),
                            QStringLiteral("TELV DATENSYSTEME Report"), QStringLiteral("Please Wait...Printing in Progress"),
                            true, 1);
    // Reached on both paths, with or without a preview.
    report.Close();
}
