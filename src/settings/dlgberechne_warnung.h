// The calculation warnings: which of the four warnings about positions without unit, price, count
// or VAT rate the order and invoice calculations show. The switches live in S_STR6 of the settings
// record, read and written through the dialog's own settings table.
#pragma once

#include "db/base/dbsysdbf.h"
#include "settings/dlgberechne_warnung_vo.h"

#include <array>

class QCheckBox;

class DLGBERECHNE_WARNUNG : public DLGBERECHNE_WARNUNG_VO {
    Q_OBJECT
public:
    explicit DLGBERECHNE_WARNUNG(QWidget* owner);

    int Show() { return runModal(); }
    // Stores the switches under the record lock when a box was changed, and ends the dialog.
    void PSHOK();
    // Ends the dialog; nothing is stored.
    void PSHABBRUCH();
    // True after OK, false after Abbruch.
    bool RUECK() const { return m_rueck; }

    // The boxes in the order of their positions in S_STR6: unit, price, count, VAT rate.
    std::array<QCheckBox*, 4> boxes() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<bool, 4> ticked() const;

    dbSYSdbf m_settings;
    std::array<bool, 4> m_read{};
    bool m_rueck = false;
};
