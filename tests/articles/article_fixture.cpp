/*
 * Fills a test's data folder with articles, VAT rates, invoice positions, DATANORM rows and
 * pictures, and scripts the answer to a pick list. The constructor sets up the pictures folder and
 * its global before a test body runs, so a test adds only the rows it needs. Articles, rates and
 * positions go through the program's own table classes, while the DATANORM table is built with the
 * lower table layer. The writers return nothing and use fatal assertions, which end only the
 * writer itself: after a failure the test goes on with whatever was written so far.
 */
#include "article_fixture.h"

#include "articles/article_windows.h"
#include "db/base/table_file.h"
#include "db/documents/dbruri_art.h"
#include "db/master/dbdatanorm.h"
#include "db/master/dbmiet_art.h"
#include "db/master/dbmwst.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"
#include "platform/gui/list_box.h"
#include "shell/window_commands.h"
#include "util/dlgauswahl.h"
#include "util/global_store.h"

#include <QImage>

namespace telv::test {

ArticleFixture::ArticleFixture()
{
    std::filesystem::create_directory(picturesPath());
    SETGLOBAL("BILDER", platform::runtime::Value::text(pictures().toStdString()));
}

QString ArticleFixture::pictures() const
{
    // The slash at the end lets a bare file name be appended directly.
    return QString::fromStdString(picturesPath().string()) + QLatin1Char('/');
}

void ArticleFixture::addArticles(const std::vector<ArticleRow>& rows)
{
    dbMiet_Art articles;
    for (const ArticleRow& row : rows) {
        ASSERT_TRUE(articles.append());
        articles.A_ART_NR.assign(row.artNr);
        articles.A_KURZTEXT.assign(row.kurztext);
        articles.A_PREIS.assign(row.preis);
        articles.A_ART_ID.assign(row.id);
        articles.A_MWST.assign(row.mwst);
        articles.A_EINHEIT.assign(row.einheit);
        articles.A_LEER2.assign(row.leer2);
        articles.A_INFO1.assign(row.info1);
        articles.A_TEXT.assign(row.text);
        articles.A_BILDER.assign(row.bilder);
        ASSERT_TRUE(articles.UNlock());
    }
    // Closed before returning because the bulk runs refuse to start while the article table is
    // still open.
    articles.Close();
}

void ArticleFixture::addRates(const std::vector<double>& rates)
{
    dbMWST table;
    for (double rate : rates) {
        ASSERT_TRUE(table.append());
        table.M_MWST.assign(rate);
        ASSERT_TRUE(table.UNlock());
    }
    table.Close();
}

void ArticleFixture::addInvoicePositions(const QString& rechnr, const std::vector<std::pair<double, double>>& positions)
{
    dbRuri_Art table;
    for (const auto& [id, quantity] : positions) {
        ASSERT_TRUE(table.append());
        table.A_RECHNR.assign(rechnr);
        table.A_ART_ID.assign(id);
        table.A_ANZAHL.assign(quantity);
        ASSERT_TRUE(table.UNlock());
    }
    table.Close();
}

void ArticleFixture::writeDatanorm(const std::vector<DatanormRow>& rows)
{
    const db::TableSchema& schema = dbDatanorm_VO::schema();
    const std::string path = (folder.data().path() / schema.fileName).string();
    ASSERT_TRUE(db::createTableFile(path, schema).ok());
    auto table = platform::dbf::Table::open(path, {.exclusive = true});
    ASSERT_TRUE(table.ok());
    for (const DatanormRow& row : rows) {
        ASSERT_TRUE((*table)->append().ok());
        const std::pair<const char*, QString> texts[] = {{"FIRMA", row.firma}, {"POSITION", row.position}, {"MATCH", row.match},
                                                         {"D_TEXT", row.text},   {"EINHEIT", row.einheit}};
        for (const auto& [field, text] : texts) {
            // putText is given bytes in code page 850, where ü is one byte instead of the two it
            // has in UTF-8.
            const auto bytes = platform::runtime::fromUtf8(text.toStdString(), platform::runtime::CodePage::Cp850);
            ASSERT_TRUE(bytes.ok() && (*table)->putText(field, *bytes).ok()) << field;
        }
        ASSERT_TRUE((*table)->putNumber("NETTO", row.netto).ok());
        ASSERT_TRUE((*table)->commit().ok());
    }
    // The index file is named after the table and made once all rows are committed; the loop below
    // then adds one tag for each search order in the schema.
    auto index = platform::dbf::CdxIndex::create((*table)->env(), platform::dbf::FileFinder::indexFileOf((*table)->path()),
                                                 (*table)->records(), platform::dbf::CdxFileOptions{false, false});
    ASSERT_TRUE(index.ok());
    for (const db::TagSpec& tag : schema.tags)
        ASSERT_TRUE((*index)->createTag({tag.name, tag.key, tag.forExpr, tag.descending, tag.unique}).ok());
}

void ArticleFixture::writePicture(const std::filesystem::path& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(70, 130, 180));
    // Draws a white diagonal. As x stays below width, y stays below height: at 150 x 190 the last
    // point is x = 149, y = 149 * 190 / 150 = 188.
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, x * height / width, Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
}

void ArticleFixture::expectPick(const QString& entry, const QString& caption)
{
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [entry, caption](dlgauswahl& dialog) {
        // Null and empty differ here: the default argument is null and skips the check, while an
        // empty but non-null caption would be compared.
        if (!caption.isNull()) {
            EXPECT_EQ(dialog.windowTitle(), caption);
        }
        auto* list = dialog.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
        // An empty entry skips the loop and goes straight to the cancel below. An entry that isn't
        // found ends there too, so the dialog is closed even when the test fails.
        for (int row = 0; !entry.isEmpty() && row < list->count(); ++row) {
            if (list->item(row)->text().trimmed() == entry) {
                list->setCurrentRow(row);
                dialog.pshOK();
                return;
            }
        }
        EXPECT_TRUE(entry.isEmpty()) << "no entry " << entry.toStdString();
        dialog.pshAbbruch();
    });
}

ArticlesRegistered::ArticlesRegistered()
{
    registerArticles(WindowCommands::standard());
}

} // namespace telv::test
