// The five search expressions of a print of one invoice: each binds the invoice number to its "?".
#pragma once

#include <QStringList>

inline QStringList invoiceNumberSearches()
{
    return {QStringLiteral(" RECHVERW.I_RECHNUM = ? "), QStringLiteral(" ? "),
            QStringLiteral(" (RECHVERW.I_RECHNUM = ?)"), QStringLiteral("ALLES"),
            QStringLiteral(" RECHVERW.I_RECHNUM = ? ")};
}
