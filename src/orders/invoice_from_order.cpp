/*
 * Turns one order into an invoice in a fixed sequence: find the order head, check the VAT rates of
 * its positions, draw a number, write the register record, then copy the positions one by one. The
 * order is sought and its rates are checked before the number is drawn, so a refusal there has
 * nothing to undo. From the number on, a helper object remembers the record numbers of what it
 * appended, and a failed write runs its discard before the user is told. The order head must stay
 * on its record throughout, because the register fields and the rental period are both read from
 * it.
 */
#include "orders/invoice_from_order.h"

#include "db/base/settingscounters.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/documents/positioncopy.h"
#include "orders/document_totals.h"
#include "platform/gui/message_service.h"
#include "util/getsysdbf.h"

#include <vector>

namespace orders {

namespace {

constexpr int kNameWidth = 40;

// Order head -> register record: customer, remark and the totals computed just before.
const std::vector<db::FieldCopy>& headToRegister()
{
    // The left name is the field read from the order, the right one the field written in the
    // register. Amounts are taken over as stored; nothing is recalculated here.
    static const std::vector<db::FieldCopy> map{
        {"A_KUN_NR", "I_KUNNR"},     {"A_AUFTRAG", "I_AUFTRAG"},   {"A_KUNINFO", "I_BEMERK"},
        {"A_BRU_ANGE", "I_BRU_RURI"}, {"A_BRU_EURO", "I_BRU_EURO"}, {"A_NET_ANGE", "I_NET_RURI"},
        {"A_1_MWST", "I_1_MWST"},    {"A_2_MWST", "I_2_MWST"},     {"A_3_MWST", "I_3_MWST"},
        {"A_4_MWST", "I_4_MWST"},    {"A_5_MWST", "I_5_MWST"},     {"A_S1_MWST", "I_S1_MWST"},
        {"A_S2_MWST", "I_S2_MWST"},  {"A_S3_MWST", "I_S3_MWST"},   {"A_S4_MWST", "I_S4_MWST"},
        {"A_S5_MWST", "I_S5_MWST"},  {"A_1_NETTO", "I_1_NETTO"},   {"A_2_NETTO", "I_2_NETTO"},
        {"A_3_NETTO", "I_3_NETTO"},  {"A_4_NETTO", "I_4_NETTO"},   {"A_5_NETTO", "I_5_NETTO"},
    };
    return map;
}

// What has been written of the new invoice, to be deleted again when it cannot be completed.
class NewInvoice {
public:
    // Takes a number already drawn from the counter. The destructor undoes nothing, so after a
    // failed write the caller has to call discard() itself.
    explicit NewInvoice(QString number) : m_number(std::move(number)) {}

    const QString& number() const { return m_number; }

    // Writes the register record from the order head, which is the current record of `head`.
    bool writeRegister(dbMiet_Auf& head, const QString& currency)
    {
        // On a refused append the record number stays 0, and discard() then only gives the number
        // back.
        if (!m_register.append())
            return false;
        // Kept before the first field is written, so that a failure further down can still find
        // the record.
        m_registerRecno = m_register.RECNO();
        // Exactly 40 characters: "Huber" and "Anna" become "Huber Anna" and 30 blanks, while a
        // longer name is cut by the last argument.
        const QString name = (head.A_KUNNAME.value().trimmed() + QLatin1Char(' ') + head.A_VORNAME.value().trimmed())
                                 .leftJustified(kNameWidth, QLatin1Char(' '), true);
        const std::pair<const char*, platform::dataserver::FieldValue> values[] = {
            {"I_IDENT", m_number},
            {"I_RECHNUM", m_number},
            {"I_ERSTELLT", platform::runtime::Date::today()},
            {"I_KUNNAME", name},
            {"I_RURI_MOD", QStringLiteral("NORMAL")},
            {m_register.creditCaption().name(), QStringLiteral("-Gutschrift")},
            {"I_WAEHRUNG", currency},
            // The period billed stays with the invoice: a standing order moves on to its next one.
            {m_register.billedFrom().name(), head.A_BEGINN.value()},
            {m_register.billedUntil().name(), head.A_STILLEG.value()},
        };
        bool written = true;
        // After the first refused field (a Nil result) the short circuit leaves out the remaining
        // ones.
        for (const auto& [field, value] : values)
            written = written && !m_register.FIELDPUT(QString::fromLatin1(field), value).isNil();
        written = written && db::PositionCopy::copyFields(head, m_register, headToRegister());
        // Commit stands on the left of the && so that it runs even after a refused field; the lock
        // is then released in either case.
        written = m_register.Commit() && written;
        m_register.UNlock();
        return written;
    }

    // Appends one invoice position copied from the current order position.
    bool addPosition(dbAuft_Art& position, platform::runtime::Date from, platform::runtime::Date until)
    {
        if (!m_positions.append())
            return false;
        // Listed before the copy, so that a position failing halfway is deleted along with the
        // finished ones.
        m_positionRecnos.push_back(m_positions.RECNO());
        bool written = m_positions.copyOrderPosition(position, m_number, from, until);
        written = m_positions.Commit() && written;
        m_positions.UNlock();
        return written;
    }

    // Deletes the positions and the register record written so far and gives the number back.
    void discard()
    {
        // A record that cannot be reached is passed over and the loop goes on with the others.
        for (const std::uint32_t recno : m_positionRecnos) {
            if (m_positions.GoTo(recno))
                m_positions.DELETE();
        }
        if (m_registerRecno != 0 && m_register.GoTo(m_registerRecno))
            m_register.DELETE();
        SettingsCounters::giveBackInvoiceNumber(m_number);
    }

private:
    QString m_number;
    dbRURIVerw m_register;
    dbRuri_Art m_positions;
    std::uint32_t m_registerRecno = 0;
    std::vector<std::uint32_t> m_positionRecnos;
};

void notComplete()
{
    platform::gui::infoBox(QStringLiteral("INFO"),
                           QStringLiteral("Rechnung konnte nicht vollständig geschrieben werden.\r\n")
                               + QStringLiteral("Es wurde keine Rechnung erstellt."));
}

} // namespace

QString InvoiceFromOrder::make(const QString& auftrag)
{
    const DocumentLayout& layout = DocumentLayout::order();
    dbMiet_Auf head;
    if (!DocumentTotals::seekHeader(head, layout, auftrag))
        return {};
    dbAuft_Art orderPositions;
    std::vector<Units> rates;
    // Only the rates are kept from this first pass; the same table object is sought again before
    // the copy loop.
    for (const PositionValues& position : DocumentTotals::readPositions(orderPositions, layout, auftrag))
        rates.push_back(position.rate);
    if (VatBuckets::exceedsSlots(rates)) {
        VatBuckets::refuse(QStringLiteral("Es wurde keine Rechnung erstellt."));
        return {};
    }

    const std::optional<QString> number = SettingsCounters::invoiceNumber();
    if (!number)
        return {};
    NewInvoice invoice(*number);
    if (!invoice.writeRegister(head, GETSYSDBF(QStringLiteral("S_STR9")).toText())) {
        invoice.discard();
        notComplete();
        return {};
    }

    // Read once and handed to each position, so the texts carry the same period as the register
    // record.
    const platform::runtime::Date from = head.A_BEGINN.value();
    const platform::runtime::Date until = head.A_STILLEG.value();
    // An order without positions still yields an invoice: the register record stays and its number
    // is returned after the box.
    if (!DocumentTotals::seekPositions(orderPositions, layout, auftrag)) {
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Rechnung hat keine Artikel."));
        return invoice.number();
    }
    // The walk ends at the first record of another number, so it relies on an index that keeps an
    // order's positions together.
    while (!orderPositions.EoF() && DocumentTotals::sameNumber(orderPositions.A_AUFTRAG.value(), auftrag)) {
        // The copy is appended through the invoice's own table object, which leaves the reading
        // position in the order untouched.
        if (!invoice.addPosition(orderPositions, from, until)) {
            invoice.discard();
            notComplete();
            return {};
        }
        orderPositions.Skip();
    }
    return invoice.number();
}

} // namespace orders
