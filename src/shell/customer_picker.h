// The customer picker as the windows that need a customer see it (the order window, the new
// invoice, the customer display): made through its factory with the owner window and a preset
// customer number, shown modally, then read through its results. The customers library installs
// the dialog DTADLGKUNSUCHE as the maker; tests install scripted pickers.
//
//   auto picker = CustomerPicker::factory().make(this, QString());
//   picker->Show();
//   if (picker->K_NUMMER().isEmpty()) return;              // cancelled
//   if (picker->K_NUMMER() == CustomerPicker::kOffer) ...  // a person outside the customer file
#pragma once

#include "shell/picker_factory.h"

#include <QString>

class QWidget;

class CustomerPicker {
public:
    // The customer number of a person outside the customer file.
    static constexpr const char* kOffer = "ANGEBOT";

    virtual ~CustomerPicker() = default;

    // Runs the picker modally; returns when the user has chosen or cancelled.
    virtual void Show() = 0;
    // The chosen customer's number (five digits), kOffer, or empty when cancelled. A take-over with
    // no current customer gives five blanks, which callers treat as cancelled.
    virtual QString K_NUMMER() const = 0;
    // Last name, a blank and the name extension, each trimmed, padded or cut to 50 characters.
    virtual QString K_NAME() const = 0;
    // The first name as stored (40 characters).
    virtual QString K_VORNAME() const = 0;

    // Makes a picker with (owner window, preset customer number; empty: none).
    using Factory = PickerFactory<CustomerPicker, class CancelledCustomerPicker, QWidget*, const QString&>;
    static Factory& factory();
};

// What a window gets while no customer picker is installed: every result empty (cancelled).
class CancelledCustomerPicker : public CustomerPicker {
public:
    void Show() override {}
    QString K_NUMMER() const override { return {}; }
    QString K_NAME() const override { return {}; }
    QString K_VORNAME() const override { return {}; }
};
