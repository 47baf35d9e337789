// The gross and net price helper: shows the purchase and the sales price of a position or article
// as net + VAT = gross and computes the net sales price back from a gross price the user types.
// "&Rechnen" only shows net and VAT; "Berechne und  &Ende" shows them a moment, keeps the net as
// NETTO and closes; "&Abbruch" and the close box hand back the net price the dialog opened with.
// Both compute buttons divide by 1 + rate unrounded, so they always agree. Nothing is written:
// the caller stores NETTO when it is not 0.
#pragma once

#include "orders/dlgbrutto_vo.h"
#include "shell/gross_price_dialog.h"
#include "util/money.h"

#include <optional>

class DLGBRUTTO : public DLGBRUTTO_VO, public GrossPriceDialog {
    Q_OBJECT
public:
    // The prices net, the VAT rate in percent; the currency is the settings record's.
    DLGBRUTTO(QWidget* owner, double netto, double einkauf, double mwstSatz);

    void Show() override { runModal(); }
    double NETTO() const override { return m_netto.value(); }

    void PSHENDE();
    void PSHABBRUCH();
    void PSHRECHNE();

private:
    // Net and VAT of the typed gross, shown with the two checks; none for an empty or zero gross.
    std::optional<Money> compute();
    void showAmount(const char* field, Money amount);

    double m_rate = 0;  // the VAT rate as a fraction, three decimals
    Money m_purchaseGross;
    Money m_openingNet;
    Money m_netto;
};
