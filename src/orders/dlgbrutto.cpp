/*
 * Works back from a typed gross sales price to its net, with the purchase price shown for
 * comparison. The constructor fills the form and sets m_rate and m_purchaseGross, which compute()
 * later reads. The calculate command only shows the result of compute(), the end command also
 * stores it in m_netto and accepts, and the cancel command puts the opening net back.
 */
#include "orders/dlgbrutto.h"

#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "util/getsysdbf.h"
#include "util/runden.h"

#include <QElapsedTimer>
#include <QThread>

using platform::gui::FieldEdit;

namespace {

// The rate in percent as the form shows it: "19", "7,6".
QString percentText(double rate)
{
    // A rate of 0.19 gives "19,0" and is cut to "19"; 0.076 stays "7,6".
    QString text = QString::fromStdString(platform::runtime::formatGerman(rate * 100, 1, false));
    if (text.endsWith(QLatin1String(",0")))
        text.chop(2);
    return text;
}

constexpr std::chrono::milliseconds kShowResult{400};

} // namespace

DLGBRUTTO::DLGBRUTTO(QWidget* owner, double netto, double einkauf, double mwstSatz)
    : DLGBRUTTO_VO(owner)
{
    bindCommands<DLGBRUTTO>({{"PSHENDE", &DLGBRUTTO::PSHENDE},
                             {"PSHABBRUCH", &DLGBRUTTO::PSHABBRUCH},
                             {"PSHRECHNE", &DLGBRUTTO::PSHRECHNE}});
    // The same 15 and 4 are used when compute() reads the field, so both places have to change
    // together.
    control<FieldEdit>(QStringLiteral("SLEVKBRUTTO"))->setNumber(15, 4);
    const QString currency = GETSYSDBF(QStringLiteral("S_STR9")).toText().trimmed();
    // Turns percent into a fraction: 19 becomes 0.19.
    m_rate = RUNDEN(mwstSatz / 100, 3);
    const Money purchaseNet = Money::of(einkauf);
    // The tax becomes Money before it is added, so the gross is the sum of the two amounts shown.
    const Money purchaseVat = Money::of(purchaseNet.value() * m_rate);
    m_purchaseGross = purchaseVat + purchaseNet;
    m_netto = Money::of(netto);
    m_openingNet = m_netto;
    const Money salesVat = Money::of(m_netto.value() * m_rate);
    showAmount("SLEEKNETTO", purchaseNet);
    showAmount("SLEEKMWST", purchaseVat);
    showAmount("SLEEKBRUTTO", m_purchaseGross);
    showAmount("SLEVKNETTO", m_netto);
    showAmount("SLEVKMWST", salesVat);
    showAmount("SLEVKBRUTTO", salesVat + m_netto);
    platform::gui::fitCaptions(*this);
    for (const char* field : {"SLEEKMWSTSATZ", "SLEVKMWSTSATZ"})
        control<FieldEdit>(QString::fromLatin1(field))->setText(percentText(m_rate));
    for (const char* field : {"SLEEKWAEHRUNG", "SLEVKWAEHRUNG"})
        control<FieldEdit>(QString::fromLatin1(field))->setText(currency);
}

void DLGBRUTTO::showAmount(const char* field, Money amount)
{
    control<FieldEdit>(QString::fromLatin1(field))->setText(QString::fromStdString(platform::runtime::formatGerman(amount.value(), 2, false)));
}

std::optional<Money> DLGBRUTTO::compute()
{
    const QString typed = control<FieldEdit>(QStringLiteral("SLEVKBRUTTO"))->text().trimmed();
    const auto value = platform::gui::FieldText::read(typed, {{}, 'N', 15, 4});
    // Text that cannot be read counts as 0 and is handled like an empty field: no result, and the
    // amounts shown stay as they are.
    const double gross = value ? value->toNumber() : 0.0;
    if (gross == 0.0)
        return std::nullopt;
    // For a gross of 11.90 at 0.19 the net is 10.00 and the tax 1.90. The tax is taken as the
    // difference to the rounded net, not computed from the rate.
    const Money net = Money::of(gross / (1 + m_rate));
    const Money vat = Money::of(gross - net.value());
    showAmount("SLEVKNETTO", net);
    showAmount("SLEVKMWST", vat);
    if (net + vat != Money::of(gross))
        platform::gui::infoBox(QStringLiteral("INFO!!"), QStringLiteral("Nettobetrag läßt sich nicht genau zurückrechnen!\r\n"
                                                                         "Verwenden Sie einen anderen Bruttobetrag."));
    else if (gross < m_purchaseGross.value() && !m_purchaseGross.isZero())
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Brutto VK sollte größer sein!"));
    // The boxes above only inform; the net is returned after either of them.
    return net;
}

void DLGBRUTTO::PSHRECHNE()
{
    compute();
}

void DLGBRUTTO::PSHENDE()
{
    // Without a usable gross the dialog stays open and m_netto keeps its value.
    const std::optional<Money> net = compute();
    if (!net)
        return;
    // The result stays on screen a moment; the dialog takes no input meanwhile.
    repaint();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < kShowResult.count())
        QThread::msleep(static_cast<unsigned long>(kShowResult.count() - shown.elapsed()));
    m_netto = *net;
    accept();
}

void DLGBRUTTO::PSHABBRUCH()
{
    // Undoes a net stored earlier, so a cancelled dialog reports the price it was opened with.
    m_netto = m_openingNet;
    reject();
}
