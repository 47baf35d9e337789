// The dunning choice of the main menu's "Mahnverwaltung": the new dunning entries or the collection
// cases. The dialog opens nothing itself; the main window reads WAHL after it has ended.
#pragma once

#include "dunning/dlgmahngrudauswahl_vo.h"

#include <cstdint>

class DLGMAHNGRUNDAUSWAHL : public DLGMAHNGRUDAUSWAHL_VO {
    Q_OBJECT
public:
    static constexpr std::uint32_t kNeu = 1;
    static constexpr std::uint32_t kInkasso = 2;

    explicit DLGMAHNGRUNDAUSWAHL(QWidget* owner);

    int Show() { return runModal(); }
    // 1 new entries, 2 collection cases, 0 closed without a choice.
    std::uint32_t WAHL() const { return m_wahl; }

    void PSHNEU();
    void PSHINKASSO();
    void PSHABBRUCH();

private:
    std::uint32_t m_wahl = 0;
};
