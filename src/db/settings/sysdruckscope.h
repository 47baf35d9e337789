// The scope of a print request: a digit, "_" and a scope value ("1_KUNDE"). The digit chooses the
// print definition's field D_INDEX_n and its tag D_0n; a value ending in "_" marks a passive record.
#pragma once

#include <QString>
#include <optional>

namespace db {

class SysDruckScope {
public:
    static constexpr int kValueWidth = 15;

    // Digit 1 to 3, "_", a value of 1 to 14 characters; nullopt for anything else.
    static std::optional<SysDruckScope> parse(const QString& key);

    int digit() const { return m_digit; }
    const QString& value() const { return m_value; }
    QString field() const;  // "D_INDEX_n"
    QString tag() const;    // "D_0n"
    // The value upper-cased and padded to the field width: the key of the scope's records.
    QString seekKey() const;
    // Whether a record holding `stored` in the scope's field belongs to the scope.
    bool lists(const QString& stored) const;

    static bool isPassive(const QString& stored);

    struct Status {
        QString value;  // padded to the field width
        QString modi;   // "AKTIV" or "PASSIV"
    };
    // The status switch of a record holding `stored` in the scope's field: a trailing "_" removed
    // (active), or appended (passive). Nothing for scopes of digit 2, whose field is the area word,
    // nor for a value that leaves no room for the marker.
    std::optional<Status> switched(const QString& stored) const;

private:
    SysDruckScope(int digit, QString value) : m_digit(digit), m_value(std::move(value)) {}

    int m_digit;
    QString m_value;
};

} // namespace db
