// The messages of the update commands.
#pragma once

#include <QString>

namespace update {

// "#1:In dieser Version ..." and its siblings: a field change that cannot be carried out, with the
// table, the field and, where one value is the cause, the record.
enum class ChangeRefusal { Narrower = 1, OtherType = 2, DateText = 3 };
void sayChangeRefused(ChangeRefusal kind, const QString& table, const QString& field, std::uint32_t record = 0);

// "Die Übernahme der Alt-Daten ist fehlgeschlagen!": the takeover stopped and changed nothing.
void sayTakeoverFailed();

// An information box titled "Hinweis" (no owner).
void sayHinweis(const QString& text);

} // namespace update
