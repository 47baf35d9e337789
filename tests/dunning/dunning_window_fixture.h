// A data folder made by the installer (the four shipped dunning levels, the letter reports) with
// the demo records the reports print and the home currency "EUR", a main window with the dunning
// commands installed, and helpers that write dunning entries and read them back by their number.
#pragma once

#include "print_fixture.h"

#include <QString>
#include <QStringList>

class QDialog;
class DBGRUNDSERVER;

namespace telv::test {

struct Entry {
    const char* id;
    const char* invoice = "000000123";
    const char* level = "M0";   // STUFE
    const char* status = "";    // BE_STATUS
    const char* flag = "";      // BE_FLAG
    const char* vorlage = "normal";
};

class DunningWindowFixture : public PrintFixture {
protected:
    DunningWindowFixture();
    ~DunningWindowFixture() override;

    // Removes the demo entries; the entries then are exactly these, in record order.
    void writeEntries(const std::vector<Entry>& entries);
    // A field of the live entry with that MAHN_ID as stored (trailing blanks dropped, numbers with
    // three decimals, dates dd.mm.yyyy); "<none>" when there is no such live entry.
    QString entryField(const char* id, const char* field) const;
    // The MAHN_IDs of the live entries of an invoice, in record order.
    QStringList idsOf(const char* invoice) const;
    // Preview (RF_02 "JA") or direct print for the next letters.
    void setPreview(bool preview);
    // Makes the entry with that MAHN_ID current in a window's table; false when it is not listed.
    static bool select(DBGRUNDSERVER& table, const char* id);
    // The enabled push buttons of a dialog, by name, in the order of its control table.
    static QStringList enabledButtons(QDialog& dialog, const QStringList& names);
};

} // namespace telv::test
