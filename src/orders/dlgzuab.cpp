/*
 * Runs the surcharge and discount dialog and rewrites the unit prices of one order. The plus and
 * minus buttons put a sign into SLEVORZ, and PSHOK reads that sign, the percentage and the radio
 * choice back from the controls. After a Yes it passes them to RECHNE, which walks the order's
 * positions, and then closes the dialog.
 */
#include "orders/dlgzuab.h"

#include "db/documents/dbauft_art.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "shell/record_writer.h"
#include "util/money.h"

#include <QRadioButton>

using platform::gui::FieldEdit;
using platform::gui::FieldText;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The percentage: two decimals in five characters.
const platform::dataserver::FieldSpec kPercent{{}, 'N', 5, 2};
// The sign field's text doubles as the dialog's state: PSHOK compares it with kPlus, spaces
// included.
const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" - ");

} // namespace

DLGZUAB::DLGZUAB(QWidget* owner, const QString& auftrag)
    : DLGZU_AB_VO(owner)
    , m_auftrag(auftrag)
{
    bindCommands<DLGZUAB>({{"PSHPLUS", &DLGZUAB::PSHPLUS},
                           {"PSHMINUS", &DLGZUAB::PSHMINUS},
                           {"PSHOK", &DLGZUAB::PSHOK},
                           {"PSHABBRUCH", &DLGZUAB::PSHABBRUCH}});
    // Starts as a surcharge on the positions that allow a discount, at 0 percent, so PSHOK does
    // nothing until a percentage is entered.
    control<FieldEdit>(QStringLiteral("SLEVORZ"))->setText(kPlus);
    control<QRadioButton>(QStringLiteral("RDBRABATT"))->setChecked(true);
    auto* percent = control<FieldEdit>(QStringLiteral("SLEPROZ"));
    percent->setNumber(kPercent.length, kPercent.decimals);
    percent->setText(FieldText::show(platform::dataserver::FieldValue(0.0), kPercent));
    if (m_auftrag.trimmed().isEmpty())
        done(Rejected);
    platform::gui::fitCaptions(*this);
}

void DLGZUAB::PSHPLUS()
{
    control<FieldEdit>(QStringLiteral("SLEVORZ"))->setText(kPlus);
}

void DLGZUAB::PSHMINUS()
{
    control<FieldEdit>(QStringLiteral("SLEVORZ"))->setText(kMinus);
}

void DLGZUAB::PSHOK()
{
    auto* field = control<FieldEdit>(QStringLiteral("SLEPROZ"));
    // Input that cannot be read counts as 0. The value is written back in its stored format, so
    // the question below shows the number that is used.
    const auto value = FieldText::read(field->text(), kPercent);
    const double prozent = value ? value->toNumber() : 0.0;
    const QString shown = FieldText::show(platform::dataserver::FieldValue(prozent), kPercent);
    field->setText(shown);
    if (prozent == 0.0)
        return;
    const QString sign = control<FieldEdit>(QStringLiteral("SLEVORZ"))->text();
    if (platform::gui::questionBox(QStringLiteral("BERECHNEN!"),
                                   QStringLiteral("Möchten Sie mit > ") + sign + shown.rightJustified(kPercent.length)
                                       + QStringLiteral(" % < neu berechnen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    const bool discountable = control<QRadioButton>(QStringLiteral("RDBRABATT"))->isChecked();
    // Any sign text other than kPlus lowers the prices. Closing afterwards matters because runs
    // compound: 100,00 plus 10 % is 110,00, and minus 10 % then gives 99,00, not 100,00.
    RECHNE(prozent, discountable ? QStringLiteral("R") : QStringLiteral("A"),
           sign == kPlus ? QStringLiteral("+") : QStringLiteral("-"));
    accept();
}

void DLGZUAB::PSHABBRUCH()
{
    reject();
}

void DLGZUAB::RECHNE(double prozent, const QString& was, const QString& vorzeichen)
{
    dbAuft_Art positions;
    positions.SETORDER(QStringLiteral("AA01"));
    positions.SuspendNotification();
    const QString auftrag = m_auftrag.trimmed().toUpper();
    // The percentage as typed: a fraction of it rounded away would change every price.
    const double factor = prozent / 100;
    // AA01 sorts by the upper-cased order number, so the positions of an order lie together and
    // the loop can stop at the first other number.
    if (positions.SEEK(platform::dataserver::FieldValue(auftrag), false)) {
        for (; !positions.EoF() && positions.A_AUFTRAG.value().trimmed().toUpper() == auftrag; positions.Skip(1)) {
            if (was == QLatin1String("R") && positions.noDiscount().value())
                continue;
            const Money preis = Money::of(positions.A_PREIS.value());
            // The amount is rounded before it is added or taken off: 19,99 at 10 % gives 1,999,
            // rounded to 2,00, so the new price is 21,99 or 17,99.
            const Money amount = Money::of(preis.value() * factor);
            const Money changed = vorzeichen == QLatin1String("+") ? preis + amount : preis - amount;
            RecordWriter(positions).write(QStringLiteral("A_PREIS"), changed.value());
        }
    }
    // Ends the suspension started before the loop; the early continue stays inside the loop, so it
    // cannot skip this.
    positions.ResetNotification();
    positions.Close();
}
