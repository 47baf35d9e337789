/*
 * Checks that PUT_SYSDBF_PDF_DEFAULT fills empty PDF folder settings and creates the folder, but
 * leaves a folder already chosen alone.
 */
#include "db/base/put_sysdbf_pdf_default.h"

#include "db/base/dbsysdbf.h"
#include "system_fixture.h"

#include <QDir>

namespace {

class PdfDefaultFolder : public telv::test::SystemTableFixture {
protected:
    // The routine needs a settings record to fill and a program folder whose neighbour it can
    // create.
    PdfDefaultFolder()
    {
        createFromSchema(dbSysDBF_VO::schema(), 1);
        QDir(path("")).mkpath(QStringLiteral("prog/bin"));
    }
    QString programFolder() const { return path("prog/bin"); }
};

} // namespace

TEST_F(PdfDefaultFolder, EmptyFoldersGetThePdfFolderBesideTheProgramFolder)
{
    {
        // The inner block closes this object before the routine opens the settings itself.
        dbSYSdbf settings;
        ASSERT_TRUE(settings.RLOCK());
        settings.S_PDFRPFAD.assign(QStringLiteral("/gewählt/"));
        ASSERT_TRUE(settings.Commit());
        ASSERT_TRUE(settings.UNlock());
    }
    PUT_SYSDBF_PDF_DEFAULT(programFolder());
    // For prog/bin the result is prog/PDF, in native notation and with a closing separator. Stored
    // values are trimmed before comparing because of the padding.
    const QString expected = QDir::toNativeSeparators(path("prog/PDF")) + QDir::separator();
    EXPECT_TRUE(QDir(path("prog/PDF")).exists());
    dbSYSdbf settings;
    EXPECT_EQ(settings.S_PDFAPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFBPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFLPFAD.value().trimmed(), expected);
    EXPECT_EQ(settings.S_PDFRPFAD.value().trimmed(), QStringLiteral("/gewählt/"));
}
