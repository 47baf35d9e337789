// The dunning levels of "M_Frist.dbf" as the dunning run, the review of new entries and the
// dunning settings read them: the first record of a level code in record order counts, and each
// level holds per tone a subject line, a text before and a text after the invoice data.
//
// Uses besides the run: the review's template command seeks the entry's STUFE and takes
// letterTexts(levels, chosen tone, FRIST_AB); turning a reminder into letter 1 seeks "M1" and takes
// letterTexts(levels, the entry's VORLAGE, FRIST_AB) and the level's MAHNGEB; the tone pick lists
// tones().
#pragma once

#include "platform/dataserver/fieldvalue.h"
#include "platform/runtime/date.h"

#include <QHash>
#include <QString>
#include <QStringList>

class dbM_Frist;

namespace dunning {

struct LetterTexts {
    QString subject;  // TITEL of an entry
    QString before;   // V_TEXT
    QString after;    // N_TEXT
};

// What a run takes from one level record: read once per run, so that each entry of that level
// costs no read of the level table.
struct LevelRecord {
    bool on = false;  // N_ERSTELLT
    int days = 0;     // TMAHN
    int daysToPay = 0;  // TDRIST
    // As stored, for the entry: TMAHN, TDRIST, MAHNGEB, VORLAGE.
    platform::dataserver::FieldValue tmahn;
    platform::dataserver::FieldValue tdrist;
    platform::dataserver::FieldValue mahngeb;
    platform::dataserver::FieldValue vorlage;
    LetterTexts texts;  // in the level's own tone (VORLAGE), the placeholder as typed
};

class DunningLevels {
public:
    // Every level code with its first record in record order.
    static QHash<QString, LevelRecord> records(dbM_Frist& levels);

    // "freundlich", "normal", "energisch": the tones a level's letters are written in.
    static const QStringList& tones();

    // Moves `levels` to the first record, in record order, whose ART is `code`. False when there is
    // none; the table then stands at its end.
    static bool seek(dbM_Frist& levels, const QString& code);

    // The texts of the current record in `tone`; a stored tone matches when it begins with the tone
    // word. All three empty for a tone that is none of the three.
    static LetterTexts texts(dbM_Frist& levels, const QString& tone);
    // The same with every "##zd##", then every "##ZD##" in the text after replaced by `deadline`;
    // the subject line and the text before keep the placeholder as typed.
    static LetterTexts letterTexts(dbM_Frist& levels, const QString& tone, platform::runtime::Date deadline);
};

} // namespace dunning
