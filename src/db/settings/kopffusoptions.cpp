/*
 * Converts the nine print switches of a document kind between a flag array and their stored text,
 * and maps a kind to the field that holds that text.
 */
#include "db/settings/kopffusoptions.h"

namespace db {

const KopfFusOptions::Flags& KopfFusOptions::defaults()
{
    static const Flags flags{false, true, true, true, false, false, true, true, true};
    return flags;
}

QString KopfFusOptions::fieldOf(const QString& kind)
{
    static const std::array<std::pair<const char*, const char*>, 5> fields{{
        {"RECHNUNG", "RK_04"},
        {"MAHN", "RK_04"},
        {"ANGEBOT", "AK_04"},
        {"Bestaetigung", "BK_04"},
        {"LIEFERSCHEIN", "LK_04"},
    }};
    for (const auto& [name, field] : fields) {
        if (kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QLatin1String(field);
    }
    return {};
}

KopfFusOptions::Flags KopfFusOptions::read(const QString& stored)
{
    const QString text = stored.trimmed();
    // Checked after trimming because nine flags leave one blank in a ten-character field; an empty
    // or shorter text yields the defaults, not a half-filled array.
    if (text.size() != kCount)
        return defaults();
    Flags flags{};
    for (int i = 0; i < kCount; ++i)
        flags[static_cast<std::size_t>(i)] = text[i] == QLatin1Char('1');
    return flags;
}

QString KopfFusOptions::write(const Flags& flags)
{
    QString text;
    for (bool on : flags)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace db
