/*
 * Holds the fixed table of the five dunning steps, each with its level, field name and captions,
 * and the test for marker values kept in number fields.
 */
#include "dunning/dunning_steps.h"

#include <cmath>

namespace dunning {

bool hasMarker(double stored, double marker)
{
    // Decimal markers such as 1.111 have no exact binary form, so equality is tested within half a
    // unit of the third decimal: 1.1114 still matches 1.111, while 1.112 does not.
    return std::abs(stored - marker) < 0.0005;
}

const std::array<StepInfo, 5>& steps()
{
    // The collection follows letter 3: its level is M3.
    static const std::array<StepInfo, 5> s{{
        {Step::Erinnerung, "M0", "I_R_EB_PRN", "M0", "Erinnerung", "Erinnerungen: ", "Zahlungserinnerung fällig am: "},
        {Step::Mahnung1, "M1", "I_MAHN_1", "M1", "Mahnung 1", "1 Mahnung:    ", "Mahnung -1- fällig am: "},
        {Step::Mahnung2, "M2", "I_MAHN_2", "M2", "Mahnung 2", "2 Mahnung:    ", "Mahnung -2- fällig am: "},
        {Step::Mahnung3, "M3", "I_MAHN_3", "M3", "Mahnung 3", "3 Mahnung:    ", "Mahnung -3- fällig am: "},
        {Step::Inkasso, "M3", "I_R_LB_PRN", "IK", "Inkasso", "Inkassofälle:   ", "Inkassoschreiben fällig am: "},
    }};
    return s;
}

} // namespace dunning
