// A data folder made by the installer (tables, print definitions, report files) with demo records
// written through the table classes: a customer, the header and footer texts, invoices with their
// positions and totals, an order, articles and dunning entries.
#pragma once

#include "platform/report/kit_report.h"
#include "platform/runtime/date.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace telv::test {

struct DemoPosition {
    double quantity;
    QString unit;
    QString shortText;
    QString text;
    double price;
    double rate;
    QString memo = {};
    QString articleNumber = {};  // "###..." makes a text line
};

// A document's amounts as the calculation stores them.
struct DemoTotals {
    std::vector<double> lines;                     // per position (0 for text lines)
    std::vector<std::pair<double, double>> rates;  // (rate in per cent, net) in order of first appearance
    std::vector<double> taxes;
    double net = 0;
    double gross = 0;
};

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture();
    ~ReportFixture() override;

    QString folder() const { return QString::fromStdString(m_data.withSeparator()); }
    QString file(const QString& name) const { return folder() + name; }

    void addCustomer(const QString& number, const QString& name,
                     const QString& street = QStringLiteral("Industriestraße 7"),
                     const QString& place = QStringLiteral("Beispielstadt"));
    // The single header and footer record with the company's texts and the invoice options.
    void setHeaderFooter(const QString& invoiceOptions = QStringLiteral("111100111"));
    DemoTotals addInvoice(const QString& number, const QString& customer, platform::runtime::Date date,
                          const std::vector<DemoPosition>& positions);
    DemoTotals addOrder(const QString& number, const QString& customer, const std::vector<DemoPosition>& positions);
    void addArticle(double id, const QString& number, const QString& shortText, double price, bool noDiscount = false,
                    const QString& picture = {});
    void addDunning(const QString& id, const QString& invoice, const QString& customer, const QString& level);
    void addConfirmation(const QString& invoice);
    // A small picture file (a coloured block with a frame) in the data folder.
    void writePicture(const QString& name, int width, int height);

    // Everything the shipped reports print: customer, texts, logo, two invoices (one dunned, with a
    // fee and a confirmation), an order, three articles, a dunning letter and a collection case.
    void addDemoRecords();

    // Thirty positions at 19, 7 and 0 % VAT, one with a long memo.
    static std::vector<DemoPosition> thirtyPositions();
    static QString money(double amount);  // "1.234,56"

    // The data sources a D_DBFSWAP text gives for this folder.
    std::vector<platform::report::DataSource> sources(const QString& dbfswap) const;
    // The installed print definition with this description: its report file and data sources.
    struct Definition {
        QString description;
        QString scope;  // the scope key a print request names, "1_KUNDE" or "3_RURI_PAU_1"
        QString report;
        QString dbfswap;
        int search = 0;
        std::array<std::pair<QString, QString>, 5> pairs;            // D_VAR_n, D_WERT_n
        std::vector<std::pair<QString, QString>> variables() const;  // the pairs with a name
    };
    std::vector<Definition> definitions() const;
    Definition definition(const QString& description) const;
    // The report of that definition, made as the report run makes it, restricted to `key` by the
    // seek expression " 'key' " and while `whileExpr`.
    std::unique_ptr<platform::report::KitReport> report(const Definition& definition) const;

    TempDataFolder m_data;
    ScriptedMessageService m_messages;
};

// Runs a program and gives its standard output; empty when it could not run.
QString runProgram(const QString& program, const QStringList& arguments);

} // namespace telv::test
