// The from/to date dialog the print of the invoices of a booking period asks, as the print-selection
// dialog sees it: made through its factory with the owner window, shown modally, then read. The
// invoices library installs its dialog DLGREVONBIS as the maker; tests may install their own.
#pragma once

#include "platform/runtime/date.h"
#include "shell/picker_factory.h"

class QWidget;

class DateRangePicker {
public:
    virtual ~DateRangePicker() = default;

    virtual int Show() = 0;
    // 1 after an accepted range, 0 when cancelled.
    virtual int WAHL() const = 0;
    virtual platform::runtime::Date VON() const = 0;
    virtual platform::runtime::Date BIS() const = 0;

    using Factory = PickerFactory<DateRangePicker, class CancelledDateRange, QWidget*>;
    static Factory& factory();
};

// What the print gets while no date dialog is installed: cancelled.
class CancelledDateRange : public DateRangePicker {
public:
    int Show() override { return 0; }
    int WAHL() const override { return 0; }
    platform::runtime::Date VON() const override { return {}; }
    platform::runtime::Date BIS() const override { return {}; }
};
