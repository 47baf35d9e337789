// What controls bound to a field see of it: a label (name, caption, description, help context) and
// the type letter, length and decimals.
#pragma once

#include <QString>

namespace platform::dataserver {

struct HyperLabel {
    QString name;         // the field's symbol, e.g. "K_NUMMER"
    QString caption;      // e.g. "K Nummer"
    QString description;
    QString helpContext;  // e.g. "dbkunden_vo_K_NUMMER"
};

struct FieldSpec {
    HyperLabel label;
    char type = 'C';  // C, N, D, L or M
    int length = 0;
    int decimals = 0;
};

} // namespace platform::dataserver
