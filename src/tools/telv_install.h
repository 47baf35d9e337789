// telv-install FOLDER [--stations N] [--demo]: makes a fresh data folder. It writes what comes with
// an installation (the station slots, the database list, the empty update commands, the settings
// record, the password table and the marker file "Buch_STA.DBF"), then runs the table check so that
// every listed table exists with its index tags, and writes the shipped records: VAT rates, units,
// salutations, holidays, dunning levels, letter places, the print options and the print
// definitions with their report files, and the PDF folder "PDF" of the data folder with a file name
// per document kind; with --demo it adds the demo data and their pictures (in FOLDER/Bilder/). Then
// this station's settings file is written to name the new folder, unless there is one already: the
// installer then says what to enter there. A folder that already holds a settings table is left
// alone. Exit status: 0 success, 2 usage or file error (message on stderr, where the notes on the
// settings file go too).
#pragma once

#include "db/base/checkregistry.h"
#include "db/base/table_schema.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform::dbf {
class Table;
}

namespace tools {

class TelvInstall {
public:
    static constexpr int kOk = 0;
    static constexpr int kUsageOrFileError = 2;
    static constexpr int kDefaultStations = 10;

    explicit TelvInstall(std::ostream& err) : m_err(err) {}
    int run(const std::vector<std::string>& args);

    // The database list's names in the order of the table check.
    static const QStringList& databaseList();

private:
    int install(const QString& folder, int stations);
    // Names the data folder (and the pictures folder, when not empty) in this station's settings
    // file, or says how to when the file exists already.
    void writeStationSettings(const QString& folder, const QString& pictures);
    bool createTable(const QString& folder, const db::TableSchema& schema);
    // The new table, opened; nullptr (after a message) when it could not be made.
    std::unique_ptr<platform::dbf::Table> createOpen(const QString& folder, const db::TableSchema& schema);
    bool writeStationSlots(const QString& folder, int stations);
    bool writeDatabaseList(const QString& folder);
    bool writeSettingsRecord(const QString& folder);
    bool writePdfSettings(const QString& folder);
    // The report files that come with the program, where the folder holds no file of their name.
    bool writeReportFiles(const QString& folder);
    int fail(const std::string& message);

    std::ostream& m_err;
};

} // namespace tools
