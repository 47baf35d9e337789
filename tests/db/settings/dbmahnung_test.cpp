/*
 * Checks how a payment deadline is put into a dunning text and how new record numbers are drawn.
 * The deadline cases are plain text pairs run against one fixed date. The number tests work on
 * real tables that the fixture's constructor has the table check create. A drawn number counts for
 * later draws once its record is committed, so the helper and the tests commit and unlock before
 * drawing again.
 */
#include "db/settings/dbmahnung.h"

#include "db/settings/dbb_type.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::runtime::Date;

struct Deadline {
    const char* text;
    const char* expected;
};

class DeadlinePlaceholder : public ::testing::TestWithParam<Deadline> {};

TEST_P(DeadlinePlaceholder, IsReplacedInUpperOrLowerCaseOnly)
{
    // The fixed date is 7 March 2011, so the expected "07.03.2011" also shows that day and month
    // are padded to two digits.
    EXPECT_EQ(dbMahnung::ReplaceDeadline(QString::fromUtf8(GetParam().text), Date::fromYmd(2011, 3, 7)),
              QString::fromUtf8(GetParam().expected));
}

// In the last case the four middle signs end one placeholder and begin the next, so both are
// replaced and nothing is left between the two dates.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeadlinePlaceholder,
    ::testing::Values(Deadline{"Bitte zahlen Sie bis zum ##ZD##.", "Bitte zahlen Sie bis zum 07.03.2011."},
                      Deadline{"##zd## und ##ZD##", "07.03.2011 und 07.03.2011"},
                      Deadline{"##Zd## oder ##zD##", "##Zd## oder ##zD##"},
                      Deadline{"ohne Platzhalter", "ohne Platzhalter"},
                      Deadline{"", ""},
                      Deadline{"##ZD####ZD##", "07.03.201107.03.2011"}));

class NewNumbers : public telv::test::TableFixture {
protected:
    NewNumbers() { checkTables({&dbmahnung_VO::schema(), &dbB_Type_VO::schema()}); }

    QString appendLetter(dbMahnung& letters)
    {
        // The number is kept before the commit, so the result does not depend on where the table
        // stands afterwards.
        const QString id = letters.AppendNewLetter();
        letters.Commit();
        letters.UNlock();
        return id;
    }
};

TEST_F(NewNumbers, CountOnFromTheHighestLiveNumber)
{
    dbMahnung letters;
    ASSERT_TRUE(letters.Used());
    EXPECT_EQ(appendLetter(letters), QStringLiteral("000000001"));
    for (int i = 2; i <= 9; ++i)
        appendLetter(letters);
    // Nine letters exist by now. Going from 000000009 to 000000010 shows that the number is
    // counted as a value and padded with zeros to nine digits.
    EXPECT_EQ(appendLetter(letters), QStringLiteral("000000010"));

    // The highest number deleted: it is drawn again.
    letters.GoBottom();
    EXPECT_EQ(letters.MAHN_ID.value().toText(), QStringLiteral("000000010"));
    ASSERT_TRUE(letters.DELETE());
    EXPECT_EQ(appendLetter(letters), QStringLiteral("000000010"));
    letters.Close();
}

TEST_F(NewNumbers, ANumberOfAnotherFormAtTheEndOfTheOrderIsStillCounted)
{
    dbMahnung letters;
    for (int i = 1; i <= 3; ++i)
        appendLetter(letters);
    // Written by another program: shorter numbers sort after the nine-digit ones, letters last.
    for (const char* foreign : {"12", "ABC"}) {
        ASSERT_TRUE(letters.append());
        letters.MAHN_ID.assign(foreign);
        ASSERT_TRUE(letters.Commit() && letters.UNlock());
    }
    // The highest value is 12, from the short number, so 13 follows. Counting the three nine-digit
    // numbers alone would give 4, and "ABC", last in the order, has no value to count on from.
    EXPECT_EQ(appendLetter(letters), QStringLiteral("000000013"));
    EXPECT_EQ(appendLetter(letters), QStringLiteral("000000014"));
    letters.Close();
}

TEST_F(NewNumbers, AreUniqueAcrossTwoOpenTablesAndIgnoreTheTagOrder)
{
    dbB_TYPE first;
    dbB_TYPE second;
    ASSERT_TRUE(first.Used() && second.Used());
    // T01 orders by place: a number drawn from its last record would repeat.
    EXPECT_EQ(first.AppendNewType(), QStringLiteral("000000001"));
    first.T_WO.assign(QStringLiteral("Rechnungen"));
    first.Commit();
    first.UNlock();
    EXPECT_EQ(second.AppendNewType(), QStringLiteral("000000002"));
    second.T_WO.assign(QStringLiteral("Aufträge"));
    second.Commit();
    second.UNlock();
    // "Rechnungen" sorts after "Aufträge", so the last record by place carries number 1. Counting
    // on from it would give 2 a second time; the expected 3 comes from the highest number.
    EXPECT_EQ(first.AppendNewType(), QStringLiteral("000000003"));
    first.Commit();
    first.UNlock();
    first.Close();
    second.Close();
}

TEST_F(NewNumbers, AreNotDrawnWhileAnotherTableHoldsTheFileLock)
{
    dbMahnung holder;
    dbMahnung drawer;
    ASSERT_TRUE(holder.FLOCK());
    // The answer has to be registered before the draw, because the question comes up inside
    // AppendNewLetter. "No" ends the attempt with an empty number, and the record count of 0 shows
    // that no half-made letter stays behind.
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datei konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    EXPECT_TRUE(drawer.AppendNewLetter().isEmpty());
    holder.UNlock();
    EXPECT_EQ(drawer.RECCOUNT(), 0u);
}

} // namespace
