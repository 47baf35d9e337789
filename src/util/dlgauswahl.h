// The pick list: offers the entries of a list, hands back the chosen one's text through rueck();
// empty when nothing was chosen.
#pragma once

#include "util/dlgauswahl_vo.h"
#include "util/pick_entry.h"

#include <optional>

class dlgauswahl : public dlgAuswahl_VO {
    Q_OBJECT
public:
    explicit dlgauswahl(QWidget* owner = nullptr);

    void Fuell(const PickList& values);
    // An omitted value means unsorted.
    void sort(std::optional<bool> sorted = std::nullopt);
    void ausricht();
    int Show() { return runModal(); }

    void pshOK();
    void pshAbbruch();
    const QString& rueck() const { return m_result; }

private:
    platform::gui::ListBox* chosenList() const { return m_sorted ? oDCLSTAW1 : oDCLSTAW2; }

    PickList m_values;
    bool m_sorted = false;
    QString m_result;
};
