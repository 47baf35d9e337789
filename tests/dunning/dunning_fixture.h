// A data folder for the dunning run: the settings record, the invoice register, the dunning entries,
// the dunning levels a new data folder ships, customers with their salutations and a holiday table.
#pragma once

#include "master_fixture.h"
#include "platform/runtime/date.h"

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

class dbMahnung;

namespace telv::test {

// "dd.mm.yyyy"; an empty text is the empty date.
platform::runtime::Date day(const char* german);

struct Invoice {
    const char* number;
    const char* date;  // invoice date, "dd.mm.yyyy"
    double total = 119.0;
    double paid = 0.0;
    double marker = 0.0;                   // I_MWST
    std::array<const char*, 5> stamps{};  // I_R_EB_PRN, I_MAHN_1, I_MAHN_2, I_MAHN_3, I_R_LB_PRN
    const char* customer = "00001";
    const char* cancelled = "";  // I_LEER7, "dd.mm.yyyy"
};

struct Level {
    const char* art;
    int days;            // TMAHN
    bool on = true;      // N_ERSTELLT
    int daysToPay = 10;  // TDRIST
};

class DunningFixture : public MasterFixture {
protected:
    DunningFixture();

    // The switches of the settings record: automatic run (S_L1), working days (S_L2), look-back (S_N10).
    void writeSettings(bool automatic, bool workingDays, int lookBack);

    void addInvoice(const Invoice& invoice);
    // The five step dates of an invoice as "dd.mm.yyyy", blank ones as "".
    std::array<std::string, 5> stamps(const char* number);

    // Replaces the dunning levels by these records, in this order, each in the tone "normal".
    void writeLevels(const std::vector<Level>& levels);
    // Fixed holidays: New Year, Labour Day, German Unity Day and the two days of Christmas.
    void writeHolidays();

    // The live entries in record order, each as "RECHNR STUFE T_STUFE M_DATUM FRIST_AB BE_FLAG".
    std::vector<std::string> entries();
    std::vector<std::string> entriesOf(const char* number);
    std::vector<std::string> entryNumbers();  // MAHN_ID in record order

    // One row per live entry, in record order.
    std::vector<std::string> eachEntry(const std::function<std::string(dbMahnung&)>& row);

    static QString summary(int reminders, int first, int second, int third, int collections);
    void expectSummary(int reminders, int first, int second, int third, int collections);
    // The box of a run that found nothing due among the invoices dated `from` to `to`, the look-back
    // setting being `lookBack` days.
    void expectNothingDue(const char* from, const char* to, int lookBack);
};

} // namespace telv::test
