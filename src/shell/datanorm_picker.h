// The DATANORM article picker as the windows that take a DATANORM article over see it (the order
// and invoice windows): made through its factory with the owner window, shown modally, then read
// through its results. The articles library installs the dialog DTADLGDATANORMSUCH as the maker;
// tests install scripted pickers.
#pragma once

#include "shell/picker_factory.h"

#include <QString>

class QWidget;

class DataNormPicker {
public:
    virtual ~DataNormPicker() = default;

    virtual void Show() = 0;
    // True unless an article was taken over.
    virtual bool ABBRUCH() const = 0;
    virtual QString FIRMA() const = 0;     // supplier
    virtual double ANZAHL() const = 0;     // quantity entered
    virtual QString POSITION() const = 0;  // article number
    virtual QString CTEXT() const = 0;     // text
    virtual double NETTO() const = 0;      // net price
    virtual double MWST() const = 0;       // the default VAT rate of the settings
    virtual QString EINHEIT() const = 0;
    virtual QString MATCH() const = 0;     // match code

    using Factory = PickerFactory<DataNormPicker, class CancelledDataNormPicker, QWidget*>;
    static Factory& factory();
};

// What a window gets while no DATANORM picker is installed: cancelled.
class CancelledDataNormPicker : public DataNormPicker {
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
