// What a totals run tells its caller apart from the stored totals.
#pragma once

namespace orders {

struct TotalsOutcome {
    bool refused = false;  // nothing was computed or written: the refusal box was shown
    bool warned = false;   // a warning box was shown; the totals were computed and written all the same

    bool failed() const { return refused || warned; }
};

} // namespace orders
