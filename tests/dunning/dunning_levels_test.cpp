/*
 * Checks how a dunning level is found by its code and how the tone word picks the three texts of
 * its letter. One table object serves the whole test: a seek leaves it on the record whose texts
 * are read next, so the order of the seeks matters.
 */
#include "dunning/dunning_levels.h"

#include "db/settings/dbm_frist.h"
#include "dunning_fixture.h"

namespace {

using dunning::DunningLevels;
using telv::test::day;

class Levels : public telv::test::DunningFixture {};

TEST_F(Levels, TheFirstRecordOfACodeCountsAndTheToneWordPicksTheTexts)
{
    writeLevels({{"M0", 14}, {"M1", 28}, {"M1", 99}});
    dbM_Frist levels;
    ASSERT_TRUE(DunningLevels::seek(levels, QStringLiteral("M1")));
    EXPECT_EQ(levels.TMAHN.value().toNumber(), 28.0);
    EXPECT_EQ(levels.RECNO(), 2u + 4u);  // after the four shipped records, deleted
    EXPECT_FALSE(DunningLevels::seek(levels, QStringLiteral("M2")));
    EXPECT_TRUE(levels.EoF());

    // The failed seek for M2 left the table at its end, so M0 has to be found again before it can
    // be locked.
    ASSERT_TRUE(DunningLevels::seek(levels, QStringLiteral("M0")) && levels.RLOCK());
    levels.U_ENERG.assign(QStringLiteral("Betreff ##ZD##"));
    levels.V_ENERG.assign(QStringLiteral("Vortext ##zd##"));
    levels.N_ENERG.assign(QStringLiteral("bis ##ZD## oder ##zd##, nicht ##Zd##"));
    ASSERT_TRUE(levels.Commit() && levels.UNlock());

    // The tone word is padded with blanks, as a fixed-width field holds it, and must still match.
    const dunning::LetterTexts letter
        = DunningLevels::letterTexts(levels, QStringLiteral("energisch           "), day("05.08.2011"));
    // Only the text after the amount gets the deadline; subject and opening text keep their
    // placeholders.
    EXPECT_EQ(letter.subject, QStringLiteral("Betreff ##ZD##"));
    EXPECT_EQ(letter.before, QStringLiteral("Vortext ##zd##"));
    EXPECT_EQ(letter.after, QStringLiteral("bis 05.08.2011 oder 05.08.2011, nicht ##Zd##"));
    EXPECT_EQ(DunningLevels::texts(levels, QStringLiteral("normal")).subject, QStringLiteral("M0"));
    const dunning::LetterTexts none = DunningLevels::texts(levels, QStringLiteral("streng"));
    EXPECT_TRUE(none.subject.isEmpty() && none.before.isEmpty() && none.after.isEmpty());
    EXPECT_EQ(DunningLevels::tones(),
              (QStringList{QStringLiteral("freundlich"), QStringLiteral("normal"), QStringLiteral("energisch")}));
    levels.Close();
}

} // namespace
