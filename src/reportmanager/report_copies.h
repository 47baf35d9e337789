// Report copies of a program area: a new report file in the data folder ("base_NNN_COPY.rpt",
// numbered one above the area's highest copy) and a new print definition that points to it.
#pragma once

#include "db/settings/dbsysdruck.h"
#include "platform/gui/bound_fields.h"

#include <QString>
#include <vector>

namespace reportmanager {

class ReportCopies {
public:
    // `areaWord`: the area's D_INDEX_2, filled with blanks to 15 characters.
    explicit ReportCopies(QString areaWord) : m_areaWord(std::move(areaWord)) {}

    // Whether a report file name names a copy: its base (up to the first point) ends in "_COPY".
    static bool isCopy(const QString& reportName);

    // The name of a new copy of `source`, numbered over the area's definitions as stored now.
    QString newName(const QString& source) const;

    // Copies the report file `source` of the data folder to `copy`. The copy's name when the file
    // was copied; empty when the source is missing (silently) or the copy failed (after the box).
    QString copyFile(const QString& source, const QString& copy) const;

    // The values of a copy of the current definition of `table`: every non-memo field, naming
    // `copy` and "KOPIE- " + the description, without the template kind.
    static std::vector<platform::gui::FieldChange> definitionOf(dbSysDruck& table, const QString& copy);

private:
    QString m_areaWord;
};

} // namespace reportmanager
