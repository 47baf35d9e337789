// The confirmation template and the confirmations made from it.
#include "db/documents/dbbestaeti.h"
#include "document_fixture.h"

namespace {

using platform::runtime::Date;

// Checks that a confirmation is made from a template record kept in the same table. The template
// carries the number 000000000, is made when it is missing and is found by that number; a new
// confirmation takes its texts, while number and date come from the caller. The constructor
// prepares the tables before a test opens them.
class ConfirmationTemplate : public telv::test::DocumentFixture {
protected:
    ConfirmationTemplate() { checkDocumentTables(); }
};

TEST_F(ConfirmationTemplate, IsMadeWhenMissingWithItsFirstTexts)
{
    dbBestaeti confirmations;
    ASSERT_TRUE(confirmations.GoToTemplate());
    EXPECT_EQ(confirmations.RECCOUNT(), 1u);
    EXPECT_EQ(confirmations.I_RECHNUM.value().toText(), QStringLiteral("000000000"));
    EXPECT_EQ(confirmations.I_TITEL.value().toText().trimmed(), QStringLiteral("Auftragsbestätigung"));
    EXPECT_EQ(confirmations.I_TEXT.value().toText().trimmed(),
              QStringLiteral("Hiermit bestätigen wir Ihre Bestellung per Telefon am ..."));
    EXPECT_EQ(confirmations.I_TEXT2.value().toText().trimmed(), QStringLiteral("Rechnungsstellung/Zahlungsweise"));
    EXPECT_TRUE(confirmations.I_DATUM.value().toDate().isEmpty());
    // The second call has to find the record the first one made, so the count stays at 1.
    ASSERT_TRUE(confirmations.GoToTemplate());
    EXPECT_EQ(confirmations.RECCOUNT(), 1u);
}

TEST_F(ConfirmationTemplate, IsFoundByItsNumberNotByItsPlace)
{
    dbBestaeti confirmations;
    // A customer's record comes first, so the template cannot be record 1 and a search by place
    // would pick the wrong texts.
    ASSERT_TRUE(confirmations.append());
    confirmations.I_RECHNUM.assign(QStringLiteral("000000007"));
    confirmations.I_TITEL.assign(QStringLiteral("Bestätigung Kunde Meier"));
    ASSERT_TRUE(confirmations.UNlock());
    // With no active order, the search for the template has to manage on its own and leave the
    // order as it was, which OrderName confirms below.
    ASSERT_TRUE(confirmations.SETORDER(QString()));

    ASSERT_TRUE(confirmations.appendConfirmation(QStringLiteral("000000008"), Date::fromYmd(2026, 6, 10)));
    EXPECT_EQ(confirmations.OrderName(), QString());
    EXPECT_EQ(confirmations.RECCOUNT(), 3u);  // the customer's, the template, the new one
    EXPECT_EQ(confirmations.I_RECHNUM.value().toText(), QStringLiteral("000000008"));
    EXPECT_EQ(confirmations.I_DATUM.value().toDate(), Date::fromYmd(2026, 6, 10));
    EXPECT_EQ(confirmations.I_TITEL.value().toText().trimmed(), QStringLiteral("Auftragsbestätigung"));

    // An edited template is what the next confirmation starts from.
    ASSERT_TRUE(confirmations.GoToTemplate());
    // The template is an existing record and is locked before it is changed; the appended record
    // above was written without this call.
    ASSERT_TRUE(confirmations.RLOCK());
    confirmations.I_TEXT2.assign(QStringLiteral("Zahlbar sofort"));
    ASSERT_TRUE(confirmations.UNlock());
    ASSERT_TRUE(confirmations.appendConfirmation(QStringLiteral("000000009"), Date::fromYmd(2026, 6, 11)));
    EXPECT_EQ(confirmations.I_TEXT2.value().toText().trimmed(), QStringLiteral("Zahlbar sofort"));
    // Number 7 was never given a date, so its date is empty although record 9 is current.
    EXPECT_EQ(confirmations.GetBestaetigungsDatum(QStringLiteral("000000007")), Date());
    EXPECT_EQ(confirmations.GetBestaetigungsDatum(QStringLiteral("000000009")), Date::fromYmd(2026, 6, 11));
}

} // namespace
