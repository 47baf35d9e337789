// The print definitions a fresh data folder ships with: for every scope the windows print from
// ("1_KUNDE", "1_MIET_ART", "1_MIET_AUFT", "1_PAUSCHAL1", "3_RURI_PAU_1") the definitions of that
// scope, the template prints of the document kinds, and the report manager's areas "RECHNUNGSINFO"
// and "MAHNWESEN". The installer writes them; the table check never does.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Fills "SysDruck.DBF" of `dataFolder` (ending with a separator) when it holds no record; a table
// that holds records keeps them unchanged. False when the table is missing or a write failed.
bool installPrintDefinitions(const QString& dataFolder);

// The report files the shipped definitions name, each once.
QStringList shippedDefinitionReports();

} // namespace db
