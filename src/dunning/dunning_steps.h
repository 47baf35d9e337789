// The steps of dunning one invoice: the payment reminder, the three dunning letters and the
// hand-over to debt collection. Each step is governed by a dunning level and has a date field in
// the invoice register that stays empty until the step is taken.
#pragma once

#include <array>

namespace dunning {

// Markers kept in the invoice field I_MWST, which the invoice register does not use as a rate.
inline constexpr double kNichtMehrMahnen = 9.999;        // the invoice is no longer dunned
inline constexpr double kErinnerungWurdeMahnung = 1.111;  // its reminder was turned into letter 1

// The status word (BE_STATUS) of an entry whose letter was printed or saved: in the review of new
// entries (BE_FLAG blank) and in the collection window (BE_FLAG "Z").
inline constexpr char kNeuGedruckt[] = "wurde gedruckt";
inline constexpr char kInkassoGedruckt[] = "gedruckt";

// Whether the stored I_MWST holds the marker (the field keeps three decimals).
bool hasMarker(double stored, double marker);

enum class Step { Erinnerung, Mahnung1, Mahnung2, Mahnung3, Inkasso };

struct StepInfo {
    Step step;
    const char* level;         // code of the level record that governs the step
    const char* dateField;     // the invoice's field stamped when the step is taken
    const char* stufe;         // STUFE of the dunning entry
    const char* title;         // T_STUFE of the dunning entry
    const char* summaryLabel;  // line label of the run's summary
    const char* dueLabel;      // label of the next due step shown with an invoice
};

// The five steps in the order the run tests them.
const std::array<StepInfo, 5>& steps();

} // namespace dunning
