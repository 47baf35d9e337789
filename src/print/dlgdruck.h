// The page-margin dialog: the top, bottom, left and right margin of a print definition in
// centimetres. It knows no table: it is given four margins and answers four, all 0 unless "OK"
// took valid ones.
#pragma once

#include "print/dlgdruck_vo.h"

#include <array>

class DLGDRUCK : public DLGDRUCK_VO {
    Q_OBJECT
public:
    DLGDRUCK(QWidget* owner, double oben, double unten, double links, double rechts);

    int Show() { return runModal(); }

    double OBEN() const { return m_results[0]; }
    double UNTEN() const { return m_results[1]; }
    double LINKS() const { return m_results[2]; }
    double RECHTS() const { return m_results[3]; }

    // Takes the four margins when each is a number from 0.0 to 9.9 (an empty edit is 0); otherwise
    // says so and the focus goes to the first wrong one.
    void PSHOK();
    void PSHABBRUCH();

private:
    std::array<double, 4> m_results{};  // top, bottom, left, right
};
