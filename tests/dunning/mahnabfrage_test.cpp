#include "dunning/mahnabfrage.h"

#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"
#include "dunning/run_progress.h"
#include "dunning_fixture.h"
#include "util/dlglaufbalken.h"

#include <QApplication>

#include <functional>

namespace {

using telv::test::day;
using telv::test::Invoice;

constexpr const char* kWhitMonday = "09.06.2025";

class DunningRun : public telv::test::DunningFixture {
protected:
    void run(std::optional<bool> force = {}, const char* today = kWhitMonday)
    {
        MAHNABFRAGE dunning(force, {}, day(today));
    }
    QString zahlungstext(const char* number) { return MAHNABFRAGE({}, number, day(kWhitMonday)).ZAHLUNGSTEXT(); }
};

// One invoice of the run over a data folder: the entries it gets, each as "STUFE T_STUFE M_DATUM
// FRIST_AB 'BE_FLAG'". Shipped levels: due 14, 28, 42 and 56 days after the invoice date, 10 days
// to pay; due dates and deadlines move to working days; the run looks back 120 days from Whit
// Monday 2025. A run moves an invoice one step on at most, once that step is due and the deadline
// of the letter before has passed; every letter is dated the day of the run and set to be paid ten
// days later (Thursday 19.06.2025).
struct RunCase {
    Invoice invoice;
    std::vector<std::string> made;
};

const std::vector<RunCase> kRunCases{
    // Before the look-back window, although every step is overdue.
    {{.number = "000000001", .date = "08.02.2025"}, {}},
    // Every step overdue: the reminder, and nothing more in this run.
    {{.number = "000000002", .date = "20.02.2025"}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    // Letters taken earlier: the collection case, due on day 67 and the day after letter 3's deadline
    // (Thursday 08.05.2025).
    {{.number = "000000003", .date = "01.03.2025", .stamps = {"15.03.2025", "29.03.2025", "12.04.2025", "28.04.2025"}},
     {"IK Inkasso 09.06.2025 19.06.2025 'Z'"}},
    {{.number = "000000011", .date = "03.03.2025", .paid = 119.0}, {}},
    {{.number = "000000012", .date = "03.03.2025", .marker = 9.999}, {}},
    {{.number = "000000013", .date = "03.03.2025", .total = 0.0}, {}},
    // Cancelled, whether paid or not.
    {{.number = "000000019", .date = "03.03.2025", .cancelled = "10.03.2025"}, {}},
    {{.number = "000000020", .date = "03.03.2025", .paid = 19.0, .stamps = {"17.03.2025"}, .cancelled = "20.03.2025"}, {}},
    // The reminder falls on Good Friday: Easter Saturday, Sunday and Monday follow.
    {{.number = "000000004", .date = "04.04.2025"}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    // Reminder turned into letter 1: letter 2 comes 14 days earlier, on day 28 (08.05.2025), but not
    // before letter 1's deadline has passed (Saturday 10.05.2025, so Monday 12.05.2025).
    {{.number = "000000005", .date = "10.04.2025", .marker = 1.111, .stamps = {"24.04.2025", "30.04.2025"}},
     {"M2 Mahnung 2 09.06.2025 19.06.2025 ''"}},
    // Labour Day from the holiday table.
    {{.number = "000000006", .date = "17.04.2025"}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    {{.number = "000000007", .date = "05.05.2025"}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    {{.number = "000000016", .date = "20.05.2025", .paid = 40.0}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    {{.number = "000000008", .date = "22.05.2025"}, {"M0 Erinnerung 09.06.2025 19.06.2025 ''"}},
    // Due on a weekend or on Whit Monday itself: moved to Tuesday, so not due yet.
    {{.number = "000000009", .date = "24.05.2025"}, {}},
    {{.number = "000000010", .date = "26.05.2025"}, {}},
    {{.number = "000000014", .date = ""}, {}},
    {{.number = "000000015",
      .date = "03.01.2025",
      .stamps = {"17.01.2025", "31.01.2025", "14.02.2025", "28.02.2025", "11.03.2025"}},
     {}},
    {{.number = "000000017", .date = kWhitMonday}, {}},
    {{.number = "000000018", .date = "20.06.2025"}, {}},
};

TEST_F(DunningRun, MakesTheNextDueStepOfInvoicesOfManyAges)
{
    writeHolidays();
    for (const RunCase& c : kRunCases)
        addInvoice(c.invoice);
    expectSummary(6, 0, 1, 0, 1);
    run();
    m_messages.verify();

    for (const RunCase& c : kRunCases) {
        EXPECT_EQ(entriesOf(c.invoice.number), c.made) << c.invoice.number;
        // Each step made is stamped with today; a collection case stamps only its own date.
        std::array<std::string, 5> expected;
        for (int i = 0; i < 5; ++i)
            expected[i] = c.invoice.stamps[i] ? c.invoice.stamps[i] : "";
        const char* const levels[5] = {"M0", "M1", "M2", "M3", "IK"};
        for (const std::string& made : c.made) {
            for (int i = 0; i < 5; ++i) {
                if (made.starts_with(levels[i]))
                    expected[i] = kWhitMonday;
            }
        }
        EXPECT_EQ(stamps(c.invoice.number), expected) << c.invoice.number;
    }
    std::vector<std::string> numbers;
    for (int i = 1; i <= 8; ++i)
        numbers.push_back(QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')).toStdString());
    EXPECT_EQ(entryNumbers(), numbers);

    // The same day again: no deadline of today's letters has passed, so nothing is due, and the box
    // says so.
    expectNothingDue("09.02.2025", kWhitMonday, 120);
    run();
    m_messages.verify();
    EXPECT_EQ(entries().size(), 8u);
}

TEST_F(DunningRun, ALevelFollowsOnlyOnceTheDeadlineOfTheLetterBeforeHasPassed)
{
    writeSettings(true, false, 200);
    // Long overdue, never dunned.
    addInvoice({.number = "000000025", .date = "01.01.2025"});
    const auto runOn = [](const char* today) { MAHNABFRAGE dunning({}, {}, day(today)); };
    expectSummary(1, 0, 0, 0, 0);
    runOn("01.05.2025");
    // The reminder asks for payment by 11.05.2025: letter 1 comes the day after.
    expectNothingDue("23.10.2024", "11.05.2025", 200);
    runOn("11.05.2025");
    expectSummary(0, 1, 0, 0, 0);
    runOn("12.05.2025");
    // The latest letter, changed as the review would change it.
    const auto lastLetter = [](const std::function<bool(dbMahnung&)>& change) {
        dbMahnung letters;
        EXPECT_TRUE(letters.GoBottom() && change(letters));
        letters.Close();
    };
    // The customer was given longer to pay letter 1.
    lastLetter([](dbMahnung& letter) {
        return letter.RLOCK() && !letter.FRIST_AB.assign(day("31.05.2025")).isNil() && letter.Commit() && letter.UNlock();
    });
    expectNothingDue("12.11.2024", "31.05.2025", 200);
    runOn("31.05.2025");
    expectSummary(0, 0, 1, 0, 0);
    runOn("01.06.2025");
    // Letter 2's entry deleted in the review: its deadline is its date and its ten days to pay.
    lastLetter([](dbMahnung& letter) { return letter.DELETE(); });
    expectNothingDue("23.11.2024", "11.06.2025", 200);
    runOn("11.06.2025");
    expectSummary(0, 0, 0, 1, 0);
    runOn("12.06.2025");
    m_messages.verify();
    EXPECT_EQ(entriesOf("000000025"), (std::vector<std::string>{"M0 Erinnerung 01.05.2025 11.05.2025 ''",
                                                                "M1 Mahnung 1 12.05.2025 31.05.2025 ''",
                                                                "M3 Mahnung 3 12.06.2025 22.06.2025 ''"}));
    EXPECT_EQ(stamps("000000025"), (std::array<std::string, 5>{"01.05.2025", "12.05.2025", "01.06.2025", "12.06.2025", ""}));
}

TEST_F(DunningRun, AnEntryCarriesTheInvoiceTheLevelsTextsAndAZeroFee)
{
    addInvoice({.number = "000000021", .date = "22.05.2025", .total = 238.0, .paid = 38.0});
    addInvoice({.number = "000000022",
                .date = "01.03.2025",
                .stamps = {"15.03.2025", "29.03.2025", "12.04.2025", "28.04.2025"},
                .customer = "00002"});
    expectSummary(1, 0, 0, 0, 1);
    run();

    dbMahnung entries;
    ASSERT_TRUE(entries.SETORDER(QStringLiteral("M05")) && entries.SEEK(QStringLiteral("000000022")));
    EXPECT_EQ(entries.STUFE.value().toText(), QStringLiteral("IK"));
    EXPECT_EQ(entries.BE_FLAG.value().toText(), QStringLiteral("Z"));
    EXPECT_EQ(entries.I_DATUM.value().toDate(), day(kWhitMonday));
    EXPECT_EQ(entries.I_BEMERK.value().toText().trimmed(),
              QStringLiteral("Gemahnter und trozdem nicht bezahlter Rechnungsbetrag."));
    EXPECT_EQ(entries.TITEL.value().toText().trimmed(), QStringLiteral("3. und letzte Mahnung"));
    EXPECT_EQ(entries.ANREDE.value().toText().trimmed(), QStringLiteral("Sehr geehrte Damen und Herren,"));
    EXPECT_EQ(entries.MAHNGEB.value().toNumber(), 0.0);
    // Nothing paid: the whole total is open.
    EXPECT_EQ(entries.I_DIFF.value().toNumber(), 119.0);

    ASSERT_TRUE(entries.SEEK(QStringLiteral("000000021")));
    EXPECT_EQ(entries.MAHN_ID.value().toText(), QStringLiteral("000000002"));
    EXPECT_EQ(entries.STUFE.value().toText(), QStringLiteral("M0"));
    EXPECT_EQ(entries.T_STUFE.value().toText().trimmed(), QStringLiteral("Erinnerung"));
    EXPECT_EQ(entries.VORLAGE.value().toText().trimmed(), QStringLiteral("freundlich"));
    EXPECT_EQ(entries.TITEL.value().toText().trimmed(), QStringLiteral("Zahlungserinnerung"));
    EXPECT_TRUE(entries.V_TEXT.value().toText().startsWith(QStringLiteral("sicher ist es Ihrer Aufmerksamkeit")));
    EXPECT_TRUE(entries.N_TEXT.value().toText().startsWith(
        QStringLiteral("Bitte überweisen Sie den offenen Betrag bis zum 19.06.2025. Sollten")));
    EXPECT_EQ(entries.ANREDE.value().toText().trimmed(), QStringLiteral("Sehr geehrter Herr Müller,"));
    EXPECT_EQ(entries.M_PRN.value().toDate(), day(kWhitMonday));
    // Dated the day it is made, the days to pay counted from then.
    EXPECT_EQ(entries.M_DATUM.value().toDate(), day(kWhitMonday));
    EXPECT_EQ(entries.FRIST_AB.value().toDate(), day("19.06.2025"));
    EXPECT_EQ(entries.TAGE.value().toNumber(), 14.0);
    EXPECT_EQ(entries.TAG_BEZ.value().toNumber(), 10.0);
    EXPECT_EQ(entries.MAHNGEB.value().toNumber(), 0.0);
    EXPECT_EQ(entries.RECHDAT.value().toDate(), day("22.05.2025"));
    EXPECT_EQ(entries.KUNNR.value().toText(), QStringLiteral("00001"));
    EXPECT_EQ(entries.KUNDENNAME.value().toText().trimmed(), QStringLiteral("Kunde 00001"));
    EXPECT_EQ(entries.RECHSUMME.value().toNumber(), 238.0);
    EXPECT_EQ(entries.I_ZAHLT.value().toNumber(), 38.0);
    EXPECT_EQ(entries.I_DIFF.value().toNumber(), 200.0);
    EXPECT_TRUE(entries.BE_FLAG.value().toText().trimmed().isEmpty());
    EXPECT_TRUE(entries.BE_STATUS.value().toText().trimmed().isEmpty());
    entries.Close();
}

TEST_F(DunningRun, WithoutWorkingDaysTheMarkerBringsLevelsForwardByTheDaysBetweenReminderAndLetterOne)
{
    writeSettings(true, false, 120);
    // Letter 2 on day 28 (29.05.2025) with the marker, on day 42 (12.06.2025) without it; letter 1's
    // deadline (26.05.2025) has passed.
    addInvoice({.number = "000000031", .date = "01.05.2025", .marker = 1.111, .stamps = {"15.05.2025", "16.05.2025"}});
    addInvoice({.number = "000000034", .date = "01.05.2025", .stamps = {"15.05.2025", "16.05.2025"}});
    // The collection on day 53 with the marker (02.06.2025), on day 67 without it (09.06.2025 and
    // 10.06.2025), each after letter 3's deadline.
    addInvoice({.number = "000000035",
                .date = "10.04.2025",
                .marker = 1.111,
                .stamps = {"24.04.2025", "25.04.2025", "08.05.2025", "22.05.2025"}});
    addInvoice({.number = "000000032", .date = "03.04.2025", .stamps = {"17.04.2025", "01.05.2025", "15.05.2025", "29.05.2025"}});
    addInvoice({.number = "000000033", .date = "04.04.2025", .stamps = {"18.04.2025", "02.05.2025", "16.05.2025", "30.05.2025"}});
    expectSummary(0, 0, 1, 0, 2);
    run();
    EXPECT_EQ(entriesOf("000000031"), (std::vector<std::string>{"M2 Mahnung 2 09.06.2025 19.06.2025 ''"}));
    EXPECT_TRUE(entriesOf("000000034").empty());
    EXPECT_EQ(entriesOf("000000035"), (std::vector<std::string>{"IK Inkasso 09.06.2025 19.06.2025 'Z'"}));
    EXPECT_EQ(entriesOf("000000032"), (std::vector<std::string>{"IK Inkasso 09.06.2025 19.06.2025 'Z'"}));
    EXPECT_TRUE(entriesOf("000000033").empty());
}

TEST_F(DunningRun, DayCountsAreReadBeforeUseAndNeverNegative)
{
    writeSettings(true, false, 120);
    // Stored with letter 1 last: the marker still brings letter 2 forward by 14 days.
    writeLevels({{"M3", 56}, {"M2", 42}, {"M0", 14}, {"M1", 28}});
    addInvoice({.number = "000000041", .date = "12.05.2025", .marker = 1.111, .stamps = {"26.05.2025", "27.05.2025"}});
    expectSummary(0, 0, 1, 0, 0);
    run();
    EXPECT_EQ(entriesOf("000000041"), (std::vector<std::string>{"M2 Mahnung 2 09.06.2025 19.06.2025 ''"}));

    // Letter 1 before the reminder: no day is added to letter 2.
    writeLevels({{"M0", 30}, {"M1", 20}, {"M2", 42}, {"M3", 56}});
    addInvoice({.number = "000000042", .date = "28.04.2025", .marker = 1.111, .stamps = {"28.05.2025", "18.05.2025"}});
    addInvoice({.number = "000000043", .date = "29.04.2025", .marker = 1.111, .stamps = {"29.05.2025", "19.05.2025"}});
    expectSummary(0, 0, 1, 0, 0);
    run();
    EXPECT_EQ(entriesOf("000000042"), (std::vector<std::string>{"M2 Mahnung 2 09.06.2025 19.06.2025 ''"}));
    EXPECT_TRUE(entriesOf("000000043").empty());
}

TEST_F(DunningRun, AMissingLevelIsReportedOncePerRunASwitchedOffLevelNotAtAll)
{
    writeSettings(true, false, 120);
    writeLevels({{"M0", 14}, {"M1", 28, false}, {"M3", 56}});
    addInvoice({.number = "000000051", .date = "05.04.2025"});
    addInvoice({.number = "000000052", .date = "06.04.2025"});
    addInvoice({.number = "000000053", .date = "07.04.2025"});
    expectSummary(3, 0, 0, 0, 0);
    run();
    // After the reminder's deadline: letter 1 is switched off and letter 2 missing, so letter 3 follows.
    m_messages.expectBox(QStringLiteral("Falsche ART"), QStringLiteral("M2"));
    expectSummary(0, 0, 0, 3, 0);
    run({}, "20.06.2025");
    m_messages.verify();
    EXPECT_EQ(entriesOf("000000051"), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''",
                                                                "M3 Mahnung 3 20.06.2025 30.06.2025 ''"}));
    EXPECT_EQ(stamps("000000051"), (std::array<std::string, 5>{kWhitMonday, "", "", "20.06.2025", ""}));
}

TEST_F(DunningRun, RunsOnlyWhenSwitchedOnOrForced)
{
    writeSettings(false, false, 120);
    addInvoice({.number = "000000061", .date = "22.05.2025"});
    run();
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(zahlungstext("000000061").isEmpty());

    expectSummary(1, 0, 0, 0, 0);
    run(true);
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(DunningRun, WithTheDeliveredLookBackOfZeroARunFindsNothingAndSaysWhichSettingDecides)
{
    writeSettings(true, true, 0);
    addInvoice({.number = "000000073", .date = "01.03.2025"});
    expectNothingDue(kWhitMonday, kWhitMonday, 0);
    run();
    m_messages.verify();
    EXPECT_TRUE(entries().empty());
}

TEST_F(DunningRun, ALookBackOfZeroLooksOnlyAtInvoicesOfToday)
{
    writeSettings(true, false, 0);
    writeLevels({{"M0", 0}, {"M1", 28}, {"M2", 42}, {"M3", 56}});
    addInvoice({.number = "000000071", .date = "08.06.2025"});
    addInvoice({.number = "000000072", .date = kWhitMonday});
    expectSummary(1, 0, 0, 0, 0);
    run();
    EXPECT_EQ(entries(), (std::vector<std::string>{"000000072 M0 Erinnerung 09.06.2025 19.06.2025 ''"}));
}

TEST_F(DunningRun, TextsLongerThanTheirFieldsAreCutAndTheEntryIsMade)
{
    {
        dbM_Frist levels;  // the reminder comes first
        ASSERT_TRUE(levels.GoTop() && levels.RLOCK());
        levels.N_FREUNDL.assign(QStringLiteral("##ZD##").repeated(83));
        ASSERT_TRUE(levels.Commit() && levels.UNlock());
        levels.Close();
    }
    addInvoice({.number = "000000081", .date = "22.05.2025"});
    expectSummary(1, 0, 0, 0, 0);
    run();
    dbMahnung entries;
    ASSERT_TRUE(entries.GoTop() && !entries.EoF());
    EXPECT_EQ(entries.N_TEXT.value().toText(), QStringLiteral("19.06.2025").repeated(50));
    entries.Close();
}

// Cancelling the progress bar stops the run between two invoices: what was made stays whole, the
// rest is made by the next run. The bar shows at once here, and the user cancels as it appears.
TEST_F(DunningRun, ACancelledRunStopsBetweenInvoicesAndTheNextRunMakesTheRest)
{
    for (const char* number : {"000000081", "000000082", "000000083"})
        addInvoice({.number = number, .date = "22.05.2025"});
    struct CancelOnShow : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* bar = qobject_cast<dlgLaufbalken*>(watched); bar && event->type() == QEvent::Show)
                bar->pshCancel();
            return false;
        }
    } cancel;
    const auto delay = dunning::RunProgress::installDelay(std::chrono::milliseconds(0));
    qApp->installEventFilter(&cancel);
    m_messages.expectBox(QStringLiteral("INFO Mahnwesen!"),
                         QStringLiteral("Der Mahnlauf wurde abgebrochen.\r\n\r\nEs wurde keine Mahnung erzeugt."));
    run();
    qApp->removeEventFilter(&cancel);
    dunning::RunProgress::installDelay(delay);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(stamps("000000081"), (std::array<std::string, 5>{}));
    expectSummary(3, 0, 0, 0, 0);
    run();
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_EQ(stamps("000000083")[0], "09.06.2025");
}

TEST_F(DunningRun, SalutationsOfTheLetters)
{
    expectNothingDue("09.02.2025", kWhitMonday, 120);
    MAHNABFRAGE dunning({}, {}, day(kWhitMonday));  // no invoice: nothing to do
    EXPECT_EQ(dunning.ANREDE(QStringLiteral("00001")), QStringLiteral("Sehr geehrter Herr Müller,"));
    EXPECT_EQ(dunning.ANREDE(QStringLiteral("00002")), QStringLiteral("Sehr geehrte Damen und Herren,"));
    EXPECT_TRUE(dunning.ANREDE(QStringLiteral("00003")).isEmpty());  // salutation not in the table
    EXPECT_TRUE(dunning.ANREDE(QStringLiteral("00009")).isEmpty());  // no such customer
    EXPECT_TRUE(dunning.ANREDE(QStringLiteral("0000")).isEmpty());
    EXPECT_TRUE(dunning.ANREDE(QString()).isEmpty());
}

// The read-only mode of the invoice window: the next step, whether due or not.
TEST_F(DunningRun, TheReadOnlyModeNamesTheNextPendingStepAndWritesNothing)
{
    addInvoice({.number = "000000091", .date = "01.06.2025"});
    addInvoice({.number = "000000092", .date = "01.01.2025", .stamps = {"15.01.2025"}});
    addInvoice({.number = "000000093", .date = "01.01.2025", .stamps = {"", "", "", "26.02.2025"}});
    addInvoice({.number = "000000094",
                .date = "01.01.2025",
                .stamps = {"15.01.2025", "29.01.2025", "12.02.2025", "26.02.2025", "10.03.2025"}});
    addInvoice({.number = "000000095", .date = "01.01.2025", .paid = 119.0});
    addInvoice({.number = "000000096", .date = "01.01.2025", .marker = 9.999});
    addInvoice({.number = "000000097", .date = ""});
    addInvoice({.number = "000000098", .date = "01.01.2025", .cancelled = "02.01.2025"});
    const std::vector<std::pair<const char*, QString>> cases{
        {"000000091", QStringLiteral("Zahlungserinnerung fällig am: 16.06.2025")},
        {"000000092", QStringLiteral("Mahnung -1- fällig am: 29.01.2025")},
        // The day after letter 3's deadline (Saturday 08.03.2025, so Monday 10.03.2025).
        {"000000093", QStringLiteral("Inkassoschreiben fällig am: 11.03.2025")},
        {"000000094", QString()},
        {"000000095", QString()},
        {"000000096", QString()},
        {"000000097", QString()},
        {"000000098", QString()},
        {"000000099", QString()},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(zahlungstext(number), text) << number;
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(stamps("000000091"), (std::array<std::string, 5>{}));
}

} // namespace
