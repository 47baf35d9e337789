/*
 * Checks that VERSION() compares the version text stored in the settings field S_LEER10 with the
 * program's own. A match passes without a message, while a difference or a missing table shows a
 * box and gives false.
 */
#include "util/telv_version.h"

#include "db/base/dbsysdbf.h"
#include "system_fixture.h"
#include "util/getsysdbf.h"

// Each test makes the settings table with its one record.
using VersionCheck = telv::test::SystemTableFixture;

TEST_F(VersionCheck, DataOfTheProgramsVersionPassesSilently)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LEER10"), QStringLiteral("05.01.01")));
    EXPECT_TRUE(TELV_VERSION().VERSION());
    EXPECT_TRUE(m_messages.interactions().empty());
}

TEST_F(VersionCheck, OtherOrMissingDataVersionIsToldAndFails)
{
    createFromSchema(dbSysDBF_VO::schema(), 1);
    // The texts must be equal, not just the numbers: 5.1.1 fails against 05.01.01. Each pass
    // overwrites the field in the same single record.
    for (const char* stored : {"", "05.01.00", "5.1.1"}) {
        ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LEER10"), QString::fromLatin1(stored)));
        m_messages.expectBox(QStringLiteral("HINWEIS"), QStringLiteral("Versionen in DBF stimmen nicht!"));
        EXPECT_FALSE(TELV_VERSION().VERSION()) << stored;
    }
}

TEST_F(VersionCheck, AMissingSettingsTableIsADifferentVersion)
{
    // Two boxes are expected in this order: first the missing file is named, then the versions are
    // reported as different.
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path("SYSdbf.DBF") +
                             QStringLiteral("< wurde nicht gefunden!\r\nÜberprüfen Sie die INI-Datei."));
    m_messages.expectBox(QStringLiteral("HINWEIS"), QStringLiteral("Versionen in DBF stimmen nicht!"));
    const TELV_VERSION check;
    EXPECT_FALSE(check.VERSION());
}
