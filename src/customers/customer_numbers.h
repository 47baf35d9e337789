// Customer numbers: the question for a number, and the two commands that give one, shared by the
// customer window and the quick entry. A number is looked up when the user types it and once more
// under the table's file lock when it is written, so that two stations never give one number twice.
#pragma once

#include "db/master/dbkunden.h"

#include <QString>
#include <cstdint>

class QWidget;

// Asks for a customer number in the text input: proposes `preset`, or the highest number + 1 when
// it is empty (nothing once 99999 is given); a number that exists is refused and asked again.
// 0 when the user gave none.
std::uint32_t NEUE_KUNDEN_NUMMER(const QString& preset, QWidget* owner);

class CustomerNumbers {
public:
    // NEUEINGABE: asks for a number and appends a customer with it. The record number of the new
    // customer, now current; 0 when none was appended.
    static std::uint32_t appendNew(dbkunden& customers, QWidget* owner);
    // PSHKNR: warns, asks for a new number proposing the current one, and gives it to the current
    // customer; nothing for an empty number or when the user gives none.
    static void change(dbkunden& customers, QWidget* owner);
};
