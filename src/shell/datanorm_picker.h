// The DATANORM picker as the windows that add a position from a supplier's article list see it (the
// order window, the invoice register): made through its factory with the owner window, shown
// modally, then read through its results. The articles library installs the dialog
// DTADLGDATANORMSUCH as the maker; tests install scripted pickers. The picker writes nothing into
// its owner: the caller builds its position from the eight values.
#pragma once

#include "shell/picker_factory.h"

#include <QString>

class QWidget;

class DatanormPicker {
public:
    virtual ~DatanormPicker() = default;

    virtual void Show() = 0;
    // True unless an article was taken over.
    virtual bool ABBRUCH() const = 0;
    // The supplier.
    virtual QString FIRMA() const = 0;
    // The quantity: always 1 after a take-over.
    virtual double ANZAHL() const = 0;
    // The supplier's article number.
    virtual QString POSITION() const = 0;
    virtual QString CTEXT() const = 0;
    virtual double NETTO() const = 0;
    // The default VAT rate of the settings record at the take-over.
    virtual double MWST() const = 0;
    virtual QString EINHEIT() const = 0;
    virtual QString MATCH() const = 0;

    using Factory = PickerFactory<DatanormPicker, class CancelledDatanormPicker, QWidget*>;
    static Factory& factory();
};

// What a window gets while no DATANORM picker is installed: cancelled.
class CancelledDatanormPicker : public DatanormPicker {
public:
    void Show() override {}
    bool ABBRUCH() const override { return true; }
    QString FIRMA() const override { return {}; }
    double ANZAHL() const override { return 0; }
    QString POSITION() const override { return {}; }
    QString CTEXT() const override { return {}; }
    double NETTO() const override { return 0; }
    double MWST() const override { return 0; }
    QString EINHEIT() const override { return {}; }
    QString MATCH() const override { return {}; }
};
