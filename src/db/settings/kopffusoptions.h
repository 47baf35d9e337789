// The print options of one document kind: nine flags stored as "1"/"0" characters in the kind's
// ten-character field of the header and footer record.
#pragma once

#include <QString>
#include <array>

namespace db {

class KopfFusOptions {
public:
    // Small logo, unit prices, head, foot, large head logo, foot logo, conversion, pictures,
    // position numbers: in this order, whatever the order of the check boxes on screen.
    static constexpr int kCount = 9;
    using Flags = std::array<bool, kCount>;

    static const Flags& defaults();
    // The option field of a document kind (compared without regard to case): "RECHNUNG" and "MAHN"
    // RK_04, "ANGEBOT" AK_04, "Bestaetigung" BK_04, "LIEFERSCHEIN" LK_04; empty for any other kind.
    static QString fieldOf(const QString& kind);
    // Trimmed text of exactly nine characters: "1" is on, anything else off; otherwise the defaults.
    static Flags read(const QString& stored);
    static QString write(const Flags& flags);
};

} // namespace db
