/*
 * Tests that stored print definitions with former words for document kinds are brought to the
 * current words. The fixture installs the shipped definitions and then writes the former words
 * back into them, so both tests start from an old data folder. One test goes through the table
 * check, the other calls the renaming directly and twice. The results are read back through newly
 * opened tables, by counting scopes and by collecting the distinct words of a field.
 */
#include "db/base/checkregistry.h"
#include "db/base/dbfpruef.h"
#include "db/settings/dbsysdruck.h"
#include "db/settings/former_kind_words.h"
#include "db/settings/print_definitions.h"
#include "db/settings/settings_table_checks.h"
#include "table_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using db::SysDruckScope;

// The shipped print definitions as an older version stored them: the invoice's area and template
// kind "ZUVUDIDO", the invoice lists' scope and area "ZEZEDAZOSINFO".
class FormerKindWords : public telv::test::TableFixture {
protected:
    FormerKindWords()
    {
        checkTables({&dbSYSDRUCK_VO::schema()});
        EXPECT_TRUE(db::installPrintDefinitions(folder()));
        dbSysDruck table;
        // The order is set before the walk because the loop changes index fields. In an order
        // built on them, a changed record would move and the walk could skip records or meet them
        // twice.
        table.SETORDER(QString());
        for (bool more = table.GoTop() && !table.EoF(); more; more = table.Skip(1) && !table.EoF()) {
            EXPECT_TRUE(table.RLOCK());
            for (db::Field* field : {&table.D_INDEX_1, &table.D_INDEX_2, &table.D_VOR_REP}) {
                // The whole trimmed word is compared, so "RECHNUNGSINFO" is not taken for
                // "RECHNUNG" and words with additions stay unchanged.
                const QString word = field->value().toText().trimmed();
                if (word == QLatin1String("RECHNUNG"))
                    field->assign(QStringLiteral("ZUVUDIDO"));
                else if (word == QLatin1String("RECHNUNGSINFO"))
                    field->assign(QStringLiteral("ZEZEDAZOSINFO"));
            }
            table.Commit();
            table.UNlock();
        }
        table.Close();
    }

    QString folder() const { return QString::fromStdString(m_folder.withSeparator()); }

    // Gives 0 both when the scope cannot be selected and when it has no records.
    static int listed(const QString& key)
    {
        dbSysDruck table;
        int count = 0;
        if (table.SelectScope(*SysDruckScope::parse(key)))
            for (; !table.EoF(); table.Skip())
                ++count;
        table.Close();
        return count;
    }

    // The field is passed as a pointer to member, so one walk serves all three word fields.
    // Duplicates are dropped and the order of first appearance is kept.
    static QStringList words(db::Field dbSYSDRUCK_VO::*field)
    {
        QStringList found;
        dbSysDruck table;
        table.SETORDER(QString());
        for (bool more = table.GoTop() && !table.EoF(); more; more = table.Skip(1) && !table.EoF())
            found << (table.*field).value().toText().trimmed();
        table.Close();
        found.removeDuplicates();
        return found;
    }
};

TEST_F(FormerKindWords, TheTableCheckGivesAnOlderFolderTheCurrentWords)
{
    // Both conditions are checked before the table check runs; otherwise the later results could
    // not be credited to it.
    ASSERT_FALSE(dbSysDruck::PRUEFEDRUCKBUTTON().contains(QStringLiteral("RECHNUNG")));
    ASSERT_EQ(listed(QStringLiteral("1_RECHNUNGSINFO")), 0);

    db::CheckRegistry checks;
    db::registerSettingsTableChecks(checks);
    // Constructing the object runs the check. The two flags leave out re-index and pack, so the
    // renaming does not depend on either.
    DBFPRUEF check(QStringLiteral("SYSDRUCK"), false, false, checks);

    EXPECT_TRUE(dbSysDruck::PRUEFEDRUCKBUTTON().contains(QStringLiteral("RECHNUNG")));
    EXPECT_EQ(listed(QStringLiteral("1_RECHNUNGSINFO")), 5);
    EXPECT_EQ(listed(QStringLiteral("2_RECHNUNG")), 6);
    // Searching inside the words also finds a former word that carries an addition, which a
    // comparison of whole words would miss.
    for (auto field : {&dbSYSDRUCK_VO::D_INDEX_1, &dbSYSDRUCK_VO::D_INDEX_2, &dbSYSDRUCK_VO::D_VOR_REP})
        for (const QString& word : words(field))
            EXPECT_FALSE(word.contains(QLatin1String("ZUVUDIDO")) || word.contains(QLatin1String("ZEZEDAZO")))
                << word.toStdString();
}

TEST_F(FormerKindWords, CurrentWordsAndOtherDefinitionsStayAsTheyAre)
{
    ASSERT_TRUE(db::renameFormerKindWords(folder()));
    const QStringList areas = words(&dbSYSDRUCK_VO::D_INDEX_2);
    // The second run meets current words alone. It must succeed and leave the areas as the first
    // run left them, so the renaming can be repeated at each check.
    ASSERT_TRUE(db::renameFormerKindWords(folder()));
    EXPECT_EQ(words(&dbSYSDRUCK_VO::D_INDEX_2), areas);
    EXPECT_EQ(listed(QStringLiteral("1_KUNDE")), 2);
    EXPECT_EQ(listed(QStringLiteral("3_RURI_PAU_1")), 4);
}

} // namespace
