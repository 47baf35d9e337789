/*
 * Finds the next position number of a document and appends a record carrying it. append() takes
 * the file lock before it calls highest() and gives it back on each way out, so the number cannot
 * be taken by another station in between.
 */
#include "documents/position_numbers.h"

#include "platform/gui/message_service.h"
#include "util/rtrim.h"

#include <algorithm>

int PositionNumbers::highest(DBGRUNDSERVER& positions, const PositionKind& kind, const QString& document)
{
    const QString key = RTRIM(document).toUpper();
    positions.SETORDER(QString::fromLatin1(kind.documentTag));
    int highest = 0;
    if (key.isEmpty() || !positions.SEEK(platform::dataserver::FieldValue(key), false))
        return highest;
    // The walk covers the whole document, since this tag does not sort by position number: 1, 7, 3
    // gives 7. It ends at the first record of another document.
    for (; !positions.EoF(); positions.Skip(1)) {
        if (RTRIM(positions.FIELDGET(kind.documentField).toText()).toUpper() != key)
            break;
        highest = std::max(highest, int(positions.FIELDGET("A_POSITION").toNumber()));
    }
    return highest;
}

bool PositionNumbers::append(DBGRUNDSERVER& positions, const PositionKind& kind, const QString& document,
                             const std::function<bool()>& fill)
{
    if (!positions.FLOCK())
        return false;
    const int number = highest(positions, kind, document) + 1;
    // A highest number of 998 still gives 999; only 1000 is refused, before anything is appended.
    if (number > kHighest) {
        positions.UNlock();
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Nach Position 999 kann keine weitere Position angelegt werden!\r\n"
                                              "Nummerieren Sie die Positionen mit \"Folge\" neu."));
        return false;
    }
    if (!positions.append()) {
        positions.UNlock();
        return false;
    }
    bool written = !positions.FIELDPUT(kind.documentField, document).isNil()
                   && !positions.FIELDPUT("A_POSITION", double(number)).isNil();
    for (const auto& [field, value] : kind.newFields)
        written = written && !positions.FIELDPUT(field, value).isNil();
    written = written && (!fill || fill());
    // Commit() stands first so that it runs even when a field was refused.
    written = positions.Commit() && written;
    positions.Skip(0);
    positions.UNlock();
    return written;
}
