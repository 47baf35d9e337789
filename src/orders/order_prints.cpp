/*
 * Builds the print requests for an order and for an invoice on one pattern: a scope, a caption,
 * five search expressions on the number field and a list of report variables. The shared helpers
 * put the expressions together and attach the document number as a parameter, so the public
 * methods differ only in names and variables. Settings and global texts are read when the request
 * is built.
 */
#include "orders/order_prints.h"

#include "admin/global_text.h"
#include "platform/runtime/number_format.h"
#include "util/getsysdbf.h"

namespace {

// The five search expressions over one number field: filter, seek value, while condition, no
// restriction, second filter.
QStringList searchOn(const QString& field, const QString& whileField)
{
    // For MIET_AUF.A_AUFTRAG this gives " MIET_AUF.A_AUFTRAG = ? ". The number itself is not
    // written into the text.
    const QString filter = QLatin1Char(' ') + field + QStringLiteral(" = ? ");
    // The expressions are told apart by their place in the list, so their sequence must not
    // change.
    return {filter, QStringLiteral(" ? "), QStringLiteral(" (") + whileField + QStringLiteral(" = ?)"),
            QStringLiteral("ALLES"), filter};
}

PrintRequest request(const QString& scope, const QString& caption, const QStringList& search,
                     const QStringList& variables, const QString& number)
{
    PrintRequest request({scope, caption, search, variables});
    request.setSearchParameters({platform::runtime::Value::text(number.toStdString())});
    return request;
}

} // namespace

PrintRequest OrderPrints::order(const QString& auftrag)
{
    // The rate as text of width 9 with 3 decimals, so 19 reads 19.000.
    const QString rate = QString::fromStdString(platform::runtime::str(GETSYSDBF(QStringLiteral("S_N3")).toNumber(), 9, 3));
    return request(QStringLiteral("1_MIET_AUFT"), QStringLiteral("Miet_Auft"),
                   searchOn(QStringLiteral("MIET_AUF.A_AUFTRAG"), QStringLiteral("MIET_Auf.A_AUFTRAG")),
                   {PrintRequest::variable("Bilder_Pfad", globalText("BILDER")),
                    PrintRequest::variable("cwaehr", GETSYSDBF(QStringLiteral("S_STR9")).toText()),
                    PrintRequest::variable("cMWST", rate),
                    PrintRequest::variable("cNORMAL", GETSYSDBF(QStringLiteral("S_SLANG1")).toText()),
                    PrintRequest::variable("cFA", globalText("LANGTITEL"))},
                   auftrag);
}

PrintRequest OrderPrints::invoice(const QString& rechnum)
{
    const QString scope = QStringLiteral("3_RURI_PAU_1");
    // mid(2) drops the leading "3_", which makes the caption "Drucke - RURI_PAU_1".
    return request(scope, QStringLiteral("Drucke - ") + scope.mid(2),
                   searchOn(QStringLiteral("RECHVERW.I_RECHNUM"), QStringLiteral("RECHVERW.I_RECHNUM")),
                   {PrintRequest::variable("Bilder_Pfad", globalText("BILDER")),
                    PrintRequest::variable("cHallo", QStringLiteral("Hallo Welt")),
                    PrintRequest::variable("cLEER", QStringLiteral("Hallo Welt")),
                    PrintRequest::variable("cNORMAL", GETSYSDBF(QStringLiteral("S_SLANG2")).toText()),
                    PrintRequest::variable("cFA", globalText("LANGTITEL"))},
                   rechnum);
}
