// File names of print definitions: alternative reports, report copies, and the report file a
// stored name stands for.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace db {

class SysDruckNames {
public:
    static constexpr int kNameWidth = 35;

    // The program version without its points followed by the report name, cut to the field width
    // ("05.01.01" and "Kunde.rpt" give "050101Kunde.rpt").
    static QString alternativeName(const QString& version, const QString& reportName);

    // The name of a new copy of `source` within an area whose records name `areaNames`: the source's
    // base name (less its own "_NNN_COPY"), "_", one above the highest copy number of the area in
    // three digits, "_COPY.rpt".
    static QString copyName(const QString& source, const QStringList& areaNames);

    // A name that names a file of the folder it is joined to: not empty, no folder part (no
    // separator, no drive), neither "." nor "..".
    static bool isBareName(const QString& name);

    // The file a stored report name stands for in `folder` (ending with a separator), found without
    // regard to case. Only a bare file name counts: a name with a folder part, "." or ".." gives
    // nothing, so a record never leads outside the folder.
    static std::optional<QString> reportFile(const QString& folder, const QString& storedName);

    // The file a run uses: the alternative report when it is switched on and present in the data
    // folder, else the report itself.
    static std::optional<QString> reportToRun(const QString& dataFolder, bool alternativeOn,
                                              const QString& alternativeName, const QString& reportName);
};

} // namespace db
