// A fresh data folder made by the installer, with the global values a window needs (data folder,
// user, program title), the pick lists and retries that do not sleep; the scripted message service
// answers every box. Customers are appended straight into the table; what the tables hold is read
// back through a table object of the test's own.
#pragma once

#include "installed_data_folder.h"
#include "scripted_message_service.h"

#include "db/base/retrypause.h"

#include <QMap>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace telv::test {

struct CustomerRow {
    QString nummer;
    QString nachname;
    QString vorname{};
    QString ort{};
    QString plz{};
    QString land{};
    QString nacherw{};
};

using StoredRecord = QMap<QString, QString>;  // field -> text, trailing blanks removed

class CustomerFixture : public ::testing::Test {
protected:
    CustomerFixture();
    ~CustomerFixture() override;

    void addCustomers(const std::vector<CustomerRow>& rows);
    // The records of a table of the data folder in record order, deleted ones left out.
    std::vector<StoredRecord> stored(const QString& table, const QStringList& fields) const;
    // The customer numbers as stored, in record order.
    QStringList storedNumbers() const;
    // The stored record of the customer with that number; empty when there is none.
    StoredRecord storedCustomer(const QString& nummer, const QStringList& fields) const;

    InstalledDataFolder folder;
    ScriptedMessageService messages;

private:
    db::RetryPause::Sleeper m_sleeper;
};

// The customers' main-menu commands and picker, added before a main window is made (declare a
// member of this type before the WINSHELL member).
struct CustomersRegistered {
    CustomersRegistered();
};

// Types the text into the widget key by key, umlauts too.
void typeText(QWidget* widget, const QString& text);

// Answers the text input of the customer number: types `typed` and confirms, or cancels when
// `typed` is null. Checks the proposal shown.
void expectNumberQuestion(ScriptedMessageService& messages, const QString& proposal, const QString& typed);

} // namespace telv::test
