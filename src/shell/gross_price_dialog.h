// The gross-price helper as the windows that keep a net price see it (the article window, the
// position dialogs): made through its factory with the owner window, the net sales price, the net
// purchase price and the VAT rate in percent, shown modally, then read through NETTO. The orders
// library installs the dialog DLGBRUTTO as the maker; tests install a scripted one.
#pragma once

#include "shell/picker_factory.h"

class QWidget;

class GrossPriceDialog {
public:
    virtual ~GrossPriceDialog() = default;

    virtual void Show() = 0;
    // The net sales price of the gross price the user confirmed, or the one passed in (rounded to
    // two decimals) when the user cancelled.
    virtual double NETTO() const = 0;

    using Factory = PickerFactory<GrossPriceDialog, class CancelledGrossPriceDialog, QWidget*, double, double, double>;
    static Factory& factory();
};

// What a window gets while no gross-price helper is installed: NETTO 0, which changes no price.
class CancelledGrossPriceDialog : public GrossPriceDialog {
public:
    void Show() override {}
    double NETTO() const override { return 0; }
};
