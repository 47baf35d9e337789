// A fresh data folder made by the installer for the article windows and dialogs (CustomerFixture:
// globals, pick lists, patient retries, the scripted message service), with a pictures folder
// (global BILDER). Articles, rates, units, invoice positions, DATANORM articles and picture files
// are written straight into the folder; what the tables hold is read back with stored().
#pragma once

#include "customer_fixture.h"

#include <QString>
#include <filesystem>
#include <vector>

namespace telv::test {

struct ArticleRow {
    QString artNr;
    QString kurztext;
    double preis = 0;
    double id = 0;
    double mwst = 19;
    QString einheit{};
    bool leer2 = false;
    QString info1{};
    QString text{};
    QString bilder{};
};

struct DatanormRow {
    QString firma;
    QString position;
    QString match;
    QString text;
    QString einheit;
    double netto = 0;
};

class ArticleFixture : public CustomerFixture {
protected:
    ArticleFixture();

    void addArticles(const std::vector<ArticleRow>& rows);
    void addRates(const std::vector<double>& rates);
    // Invoice positions of one invoice: {article id, quantity} each.
    void addInvoicePositions(const QString& rechnr, const std::vector<std::pair<double, double>>& positions);
    // The DATANORM table with its three search orders, made as another program makes it.
    void writeDatanorm(const std::vector<DatanormRow>& rows);
    // A picture file of that size; the format comes from the extension (png, jpg, bmp).
    static void writePicture(const std::filesystem::path& path, int width, int height);

    // The next pick list chooses the entry shown as `entry` (blanks aside) and checks its caption
    // when one is given; an empty entry cancels it.
    void expectPick(const QString& entry, const QString& caption = {});

    // The pictures folder, with a trailing separator.
    QString pictures() const;
    std::filesystem::path picturesPath() const { return folder.data().path() / "bilder"; }
    // The stored records of MIET_ART in record order.
    std::vector<StoredRecord> storedArticles(const QStringList& fields) const
    {
        return stored(QStringLiteral("Miet_ART.dbf"), fields);
    }
};

// The articles' main-menu commands and pickers, added before a main window is made.
struct ArticlesRegistered {
    ArticlesRegistered();
};

} // namespace telv::test
