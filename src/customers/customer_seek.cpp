/*
 * Chooses how typed text is looked up: as a number padded with zeros, or as the start of a text
 * key.
 */
#include "customers/customer_seek.h"

#include "util/rtrim.h"

bool CustomerSeek::list(DBGRUNDSERVER& customers, const QString& text)
{
    // Three characters are enough to tell the orders apart, and cutting the rest lets a descending
    // twin match its ascending tag.
    const QString tag = customers.OrderName().left(3).toUpper();
    if (tag == QLatin1String("K01"))
        return customers.SeekWithLeadingZeros(text, QStringLiteral("K_NUMMER"));
    if (tag == QLatin1String("K02") || tag == QLatin1String("K07") || tag == QLatin1String("K08")
        || tag == QLatin1String("K04"))
        return customers.SeekValue(text);
    return false;
}

bool CustomerSeek::picker(DBGRUNDSERVER& customers, const QString& tag, const QString& text)
{
    if (tag == QLatin1String("K01")) {
        // "12" becomes "00012"; longer text is not cut.
        const QString number = text.trimmed().rightJustified(dbkunden::kNumberWidth, QLatin1Char('0'));
        return customers.SEEK(platform::dataserver::FieldValue(number), true);
    }
    const QString term = RTRIM(text);
    return !term.isEmpty() && customers.SeekValue(term);
}
