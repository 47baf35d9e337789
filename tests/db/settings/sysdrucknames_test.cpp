/*
 * Tests how report file names are built and resolved. Names are made for an alternative report, by
 * putting the version in front, and for a copy, by counting on within its area. Resolving accepts
 * a bare name inside the report folder and returns the path of the file as it is spelled on disk.
 * Choosing the report to run builds on this, with the base report as fallback.
 */
#include "db/settings/sysdrucknames.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using db::SysDruckNames;

TEST(AlternativeReport, IsTheVersionWithoutPointsBeforeTheNameCutTo35)
{
    // The name comes from a padded table field, so its trailing blanks are dropped.
    EXPECT_EQ(SysDruckNames::alternativeName(QStringLiteral("05.01.01"), QStringLiteral("Kunde.rpt   ")),
              QStringLiteral("050101Kunde.rpt"));
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.rpt");  // 34 characters
    const QString alternative = SysDruckNames::alternativeName(QStringLiteral("05.01.01"), longName);
    EXPECT_EQ(alternative.size(), 35);
    // Six digits and 34 characters make 40, so the last five are cut. 29 characters of the name
    // remain, and the extension is lost.
    EXPECT_EQ(alternative, QStringLiteral("050101") + longName.left(29));
}

struct CopyCase {
    const char* source;
    QStringList area;
    const char* expected;
};

class CopyName : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyName, NumbersOneAboveTheAreasHighestCopy)
{
    EXPECT_EQ(SysDruckNames::copyName(QString::fromUtf8(GetParam().source), GetParam().area),
              QString::fromUtf8(GetParam().expected));
}

// Copies of another report do not count, so "Liste_001" is ignored and 004 leads to 005. A source
// that is itself a copy loses its old suffix before the new one is added. Suffixes are recognised
// in either case but written as "_COPY.rpt", and an empty area starts at 001.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyName,
    ::testing::Values(
        CopyCase{"Kunde.rpt", {QStringLiteral("Kunde.rpt"), QStringLiteral("Liste.rpt")}, "Kunde_001_COPY.rpt"},
        CopyCase{"Kunde.rpt",
                 {QStringLiteral("Kunde.rpt"), QStringLiteral("Liste_001_COPY.rpt"), QStringLiteral("Kunde_004_COPY.rpt  ")},
                 "Kunde_005_COPY.rpt"},
        CopyCase{"Kunde_004_COPY.rpt", {QStringLiteral("Kunde_004_COPY.rpt")}, "Kunde_005_COPY.rpt"},
        CopyCase{"Kunde_002_copy.RPT", {QStringLiteral("Kunde_002_copy.RPT")}, "Kunde_003_COPY.rpt"},
        CopyCase{"Kunde.rpt", {}, "Kunde_001_COPY.rpt"}));

class ReportFile : public ::testing::Test {
protected:
    ReportFile()
    {
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // a test looks for it.
        std::ofstream(m_folder.file("Kunde.RPT")) << "report";
        std::filesystem::create_directory(m_folder.file("sub"));
        std::ofstream(m_folder.file("sub/Inner.rpt")) << "report";
    }
    QString folder() const { return QString::fromStdString(m_folder.withSeparator()); }

    telv::test::TempDataFolder m_folder;
};

TEST_F(ReportFile, IsABareNameFoundWithoutRegardToCase)
{
    // The padded lower-case name finds "Kunde.RPT", and the returned path has the spelling on
    // disk, not the one asked for.
    const auto found = SysDruckNames::reportFile(folder(), QStringLiteral("kunde.rpt     "));
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, QString::fromStdString(m_folder.file("Kunde.RPT").string()));
    EXPECT_FALSE(SysDruckNames::reportFile(folder(), QStringLiteral("Fehlt.rpt")));
    EXPECT_FALSE(SysDruckNames::reportFile(folder(), QString()));
}

TEST_F(ReportFile, NeverLeadsOutOfTheFolder)
{
    // "sub/Inner.rpt" really exists, so its refusal comes from the separator in the name and not
    // from a missing file. The backslash and the drive prefix are refused on any platform.
    for (const char* name : {"sub/Inner.rpt", "sub\\Inner.rpt", "../Kunde.RPT", "..", ".", "/etc/passwd", "C:Kunde.RPT"})
        EXPECT_FALSE(SysDruckNames::reportFile(folder(), QString::fromUtf8(name))) << name;
}

TEST_F(ReportFile, AlternativeRunsOnlyWhenSwitchedOnAndPresent)
{
    std::ofstream(m_folder.file("050101Kunde.rpt")) << "alternative";
    const QString base = QStringLiteral("Kunde.RPT");
    // The alternative needs both the switch and the file. Switched off, or switched on with a
    // missing file, the choice falls back to the base report.
    EXPECT_EQ(*SysDruckNames::reportToRun(folder(), true, QStringLiteral("050101Kunde.rpt"), base),
              QString::fromStdString(m_folder.file("050101Kunde.rpt").string()));
    EXPECT_EQ(*SysDruckNames::reportToRun(folder(), false, QStringLiteral("050101Kunde.rpt"), base),
              QString::fromStdString(m_folder.file("Kunde.RPT").string()));
    EXPECT_EQ(*SysDruckNames::reportToRun(folder(), true, QStringLiteral("050101Fehlt.rpt"), base),
              QString::fromStdString(m_folder.file("Kunde.RPT").string()));
}

} // namespace
