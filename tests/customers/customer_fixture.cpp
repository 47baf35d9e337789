/*
 * Gives each customer test its own data folder, global values and scripted answers, and takes them
 * down again afterwards. Rows go straight into the table through dbkunden, while reading back
 * opens a separate DataServer per call, so a check sees what was stored and not what a window
 * still holds. Dialog answers have to be queued before the action that opens the dialog, and the
 * destructor verifies the script.
 */
#include "customer_fixture.h"

#include "customers/customer_windows.h"
#include "db/database/database.h"
#include "db/master/dbkunden.h"
#include "platform/dataserver/dataserver.h"
#include "platform/gui/field_edit.h"
#include "shell/window_commands.h"
#include "util/dlgstring.h"
#include "util/global_store.h"
#include "util/pick_fillers.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace telv::test {

using platform::runtime::Value;

CustomerFixture::CustomerFixture()
{
    SETGLOBAL("DBF", Value::text(folder.data().withSeparator()));
    SETGLOBAL("USER", Value::text("KASSE1"));
    SETGLOBAL("LANGTITEL", Value::text("Telv-Zezedazo"));
    db::registerPickFillers(PickFillers::standard());
    // install hands back the sleeper it replaces, which is kept so the destructor can restore it.
    // The empty one returns at once, so a retry costs no waiting time.
    m_sleeper = db::RetryPause::install([](std::chrono::milliseconds) {});
}

// Members of derived test classes, such as their WINSHELL, are already destroyed when this body
// runs, while folder and messages still exist. Anything a closing shell does with the messages
// therefore happens before verify().
CustomerFixture::~CustomerFixture()
{
    db::RetryPause::install(m_sleeper);
    messages.verify();
    AXITGLOBAL();
}

void CustomerFixture::addCustomers(const std::vector<CustomerRow>& rows)
{
    dbkunden customers;
    for (const CustomerRow& row : rows) {
        // A failed ASSERT leaves just this function, so the calling test goes on with the rows
        // added so far. Numbers are stored as given, so callers pass them padded, as in "00001".
        ASSERT_TRUE(customers.append());
        customers.K_NUMMER.assign(row.nummer);
        customers.K_NACHNAME.assign(row.nachname);
        customers.K_VORNAME.assign(row.vorname);
        customers.K_ORT.assign(row.ort);
        customers.K_PLZ.assign(row.plz);
        customers.K_LAND.assign(row.land);
        customers.K_NACHERW.assign(row.nacherw);
        ASSERT_TRUE(customers.Commit());
        ASSERT_TRUE(customers.UNlock());
    }
    customers.Close();
}

std::vector<StoredRecord> CustomerFixture::stored(const QString& table, const QStringList& fields) const
{
    platform::dataserver::DataServer server;
    EXPECT_TRUE(server.open(QString::fromStdString((folder.data().path() / table.toStdString()).string()),
                            {true, true}).ok());
    (void)server.setOrder(QString());
    std::vector<StoredRecord> records;
    // The loop ends at the end of the table and also when a move fails, so an empty table gives an
    // empty list.
    for (bool more = server.goTop().ok() && !server.eof(); more; more = server.skip().ok() && !server.eof()) {
        StoredRecord record;
        for (const QString& field : fields) {
            const auto value = server.fieldGet(field);
            QString text;
            // Values become text that tests can compare directly: 37.5 reads "37.50", a logical
            // true reads "J". A field without a value stays an empty string.
            if (value && value->kind() == platform::dataserver::FieldValue::Kind::Number)
                text = QString::number(value->toNumber(), 'f', 2);
            else if (value && value->kind() == platform::dataserver::FieldValue::Kind::Logic)
                text = value->toLogic() ? QStringLiteral("J") : QStringLiteral("N");
            else if (value)
                text = value->toText();
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            record.insert(field, text);
        }
        records.push_back(record);
    }
    return records;
}

QStringList CustomerFixture::storedNumbers() const
{
    QStringList numbers;
    for (const StoredRecord& record : stored(QStringLiteral("KUNDEN.dbf"), {QStringLiteral("K_NUMMER")}))
        numbers << record.value(QStringLiteral("K_NUMMER"));
    return numbers;
}

StoredRecord CustomerFixture::storedCustomer(const QString& nummer, const QStringList& fields) const
{
    // K_NUMMER is needed for the match and stays in the result, so a test comparing the whole
    // record must list it among the expected fields.
    QStringList all = fields;
    all << QStringLiteral("K_NUMMER");
    for (const StoredRecord& record : stored(QStringLiteral("KUNDEN.dbf"), all))
        if (record.value(QStringLiteral("K_NUMMER")) == nummer)
            return record;
    return {};
}

CustomersRegistered::CustomersRegistered()
{
    registerCustomers(WindowCommands::standard());
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The character travels in the event's text, with Key_unknown as the key code, so umlauts
        // need no key of their own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

void expectNumberQuestion(ScriptedMessageService& messages, const QString& proposal, const QString& typed)
{
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [proposal, typed](dlgString& dialog) {
        auto* field = dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLE5"));
        EXPECT_EQ(field->text().toStdString(), proposal.toStdString()) << "proposed number";
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Kundennummer");
        // Null and empty differ here: QString() cancels the dialog, whereas an empty literal is
        // entered and confirmed with OK.
        if (typed.isNull()) {
            dialog.pshAbbruch();
            return;
        }
        field->setText(typed);
        dialog.pshOK();
    });
}

} // namespace telv::test
