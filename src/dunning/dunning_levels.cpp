/*
 * Looks up dunning levels and their letter texts by walking the level table from the top, without
 * an index. seek() leaves the table on a record, and texts() and letterTexts() read whatever
 * record is current, so a successful seek must come before them. records() reads the whole table
 * in one pass and leaves it at its end.
 */
#include "dunning/dunning_levels.h"

#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"

namespace dunning {
namespace {

// Stored texts are filled with blanks to the field's width.
QString stored(const db::Field& field)
{
    QString text = field.value().toText();
    qsizetype end = text.size();
    // Only blanks at the end go; leading blanks and closing line breaks belong to the text and
    // stay.
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

const QStringList& DunningLevels::tones()
{
    static const QStringList s{QStringLiteral("freundlich"), QStringLiteral("normal"), QStringLiteral("energisch")};
    return s;
}

bool DunningLevels::seek(dbM_Frist& levels, const QString& code)
{
    // Both sides are trimmed, so "M1" finds a code stored as "M1 ".
    const QString wanted = code.trimmed();
    if (!levels.GoTop())
        return false;
    while (!levels.EoF()) {
        if (levels.ART.value().toText().trimmed() == wanted)
            return true;
        levels.Skip(1);
    }
    return false;
}

QHash<QString, LevelRecord> DunningLevels::records(dbM_Frist& levels)
{
    QHash<QString, LevelRecord> found;
    if (!levels.GoTop())
        return found;
    for (; !levels.EoF(); levels.Skip(1)) {
        const QString code = levels.ART.value().toText().trimmed();
        // A repeated code is passed over, so the first record counts, just as in seek().
        if (found.contains(code))
            continue;
        LevelRecord& level = found[code];
        level.on = levels.N_ERSTELLT.value().toLogic();
        level.tmahn = levels.TMAHN.value();
        level.tdrist = levels.TDRIST.value();
        level.mahngeb = levels.MAHNGEB.value();
        level.vorlage = levels.VORLAGE.value();
        // The cast cuts fractions: 7.5 becomes 7 days.
        level.days = static_cast<int>(level.tmahn.toNumber());
        level.daysToPay = static_cast<int>(level.tdrist.toNumber());
        // Reads the current record, so it has to run before the loop skips on.
        level.texts = texts(levels, level.vorlage.toText());
    }
    return found;
}

LetterTexts DunningLevels::texts(dbM_Frist& levels, const QString& tone)
{
    const QStringList& words = tones();
    // Rows follow the order of tones(), and the columns are subject, before and after. A new tone
    // needs a word there and a row here, or the loop would read past the array.
    db::Field* const fields[3][3] = {
        {&levels.U_FREUNDL, &levels.V_FREUNDL, &levels.N_FREUNDL},
        {&levels.U_NORMAL, &levels.V_NORMAL, &levels.N_NORMAL},
        {&levels.U_ENERG, &levels.V_ENERG, &levels.N_ENERG},
    };
    for (int i = 0; i < words.size(); ++i) {
        // The beginning is enough because stored tones may carry trailing blanks. Case counts:
        // "Normal" matches none and gives empty texts.
        if (tone.startsWith(words[i]))
            return {stored(*fields[i][0]), stored(*fields[i][1]), stored(*fields[i][2])};
    }
    return {};
}

LetterTexts DunningLevels::letterTexts(dbM_Frist& levels, const QString& tone, platform::runtime::Date deadline)
{
    LetterTexts letter = texts(levels, tone);
    letter.after = dbMahnung::ReplaceDeadline(letter.after, deadline);
    return letter;
}

} // namespace dunning
