// The lists of the pick list that come from lookup tables. The table libraries sit above this
// library, so each adds its fillers here through its own registration function.
#pragma once

#include "util/pick_entry.h"

#include <array>
#include <functional>

class PickFillers {
public:
    enum class List { ANREDE, EINHEIT, MWST, RECHBEM, B_WO };
    using Filler = std::function<PickList()>;

    // Sets the filler of `list`, replacing one set before.
    void add(List list, Filler filler);
    // The entries of `list`; empty when no table library has added its filler.
    PickList fill(List list) const;

    // The process-wide fillers that the program's start-up registers.
    static PickFillers& standard();

private:
    std::array<Filler, 5> m_fillers;
};
