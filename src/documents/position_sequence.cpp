/*
 * Reads a document's positions into a list of record and position numbers, and changes their order
 * by rewriting A_POSITION. move() and renumber() both take the complete list from entries() first
 * and then write by record number through a second table object. Changing A_POSITION changes the
 * key of the very tag that entries() walks, so writing during that walk could skip or repeat
 * records.
 */
#include "documents/position_sequence.h"

#include "shell/record_writer.h"

#include <algorithm>

namespace {

// Writes a position number through a table object of its own, so no grid's cursor moves.
void writeNumber(DBGRUNDSERVER& positions, std::uint32_t recno, int number)
{
    if (positions.GoTo(recno) && !positions.EoF())
        RecordWriter(positions).write(QStringLiteral("A_POSITION"), double(number));
}

} // namespace

std::vector<PositionSequence::Entry> PositionSequence::entries(const PositionKind& kind, const QString& document)
{
    std::vector<Entry> found;
    const QString key = document.trimmed().toUpper();
    if (key.isEmpty())
        return found;
    const std::unique_ptr<DBGRUNDSERVER> positions = kind.open();
    positions->SETORDER(QString::fromLatin1(kind.positionTag));
    // Records of one document stand together under this tag, so the loop can stop at the first one
    // with another number.
    if (positions->SEEK(platform::dataserver::FieldValue(key), false)) {
        for (; !positions->EoF(); positions->Skip(1)) {
            if (positions->FIELDGET(kind.documentField).toText().trimmed().toUpper() != key)
                break;
            found.push_back({positions->RECNO(), int(positions->FIELDGET("A_POSITION").toNumber())});
        }
    }
    positions->Close();
    return found;
}

bool PositionSequence::move(const PositionKind& kind, const QString& document, std::uint32_t recno, bool up)
{
    const std::vector<Entry> list = entries(kind, document);
    const auto at = std::find_if(list.begin(), list.end(), [recno](const Entry& e) { return e.recno == recno; });
    // Nothing is written when the record is not in the list or already stands at the end it should
    // move towards.
    if (list.size() < 2 || at == list.end() || (up && at == list.begin()) || (!up && at + 1 == list.end()))
        return false;
    const Entry& neighbour = up ? *(at - 1) : *(at + 1);
    const std::unique_ptr<DBGRUNDSERVER> positions = kind.open();
    // Both numbers come from the list, so the first write does not disturb the second. With
    // records 10 and 11 numbered 1 and 2, moving 11 up gives 11 the number 1 and 10 the number 2.
    writeNumber(*positions, at->recno, neighbour.position);
    writeNumber(*positions, neighbour.recno, at->position);
    positions->Close();
    return true;
}

int PositionSequence::renumber(const PositionKind& kind, const QString& document)
{
    const std::vector<Entry> list = entries(kind, document);
    const std::unique_ptr<DBGRUNDSERVER> positions = kind.open();
    int number = 0;
    // Numbers 2, 5, 9 become 1, 2, 3; an empty list writes nothing and returns 0.
    for (const Entry& entry : list)
        writeNumber(*positions, entry.recno, ++number);
    positions->Close();
    return number;
}
