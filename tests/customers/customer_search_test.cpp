#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "customer_fixture.h"

#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <QComboBox>
#include <QTest>

using telv::test::CustomerFixture;

namespace {

const std::vector<telv::test::CustomerRow> kCustomers = {
    {"00012", "Müller", "Hans", "München", "80331"}, {"00120", "Meyer", "Inge", "Mainz", "55116"},
    {"01200", "Maier", "Jörg", "Ulm", "89073"},      {"12000", "Zeller", "Karl", "Berlin", "10115"},
    {"12345", "Abel", "Lena", "Köln", "50667"},      {"00007", "Schmidt", "Mia", "Bonn", "53111"},
    {"00042", "Ötker", "Nina", "Essen", "45127"},
};

class CustomerSearch : public CustomerFixture {
protected:
    CustomerSearch() { addCustomers(kCustomers); }

    DTAKUNDEN& open()
    {
        window = new DTAKUNDEN(&shell);
        shell.showChild(window);
        return *window;
    }
    // Sorts the list by the column of the field (one click) and types the text into the search field.
    QString search(const QString& text)
    {
        platform::gui::FieldEdit* field = window->listPage().searchField();
        field->clear();
        telv::test::typeText(field, text);
        return window->kunden().FIELDGET(QStringLiteral("K_NUMMER")).toText();
    }

    WINSHELL shell;
    DTAKUNDEN* window = nullptr;
};

struct ListCase {
    const char* column;  // clicked caption, from the window's opening order (last name ascending)
    int clicks;
    const char* typed;
    const char* found;   // customer number the list stands on after the search
};

} // namespace

TEST_F(CustomerSearch, ListSeeksInTheSortedColumn)
{
    const ListCase cases[] = {
        {"K_NACHNAME", 0, "m", "01200"},   // the first name beginning with M, whatever its case
        {"K_NACHNAME", 0, "mx", "01200"},  // no MX: the beep, and the list stays on the first M
        {"K_NACHNAME", 0, "mü", "00012"},  // umlauts in upper case as the key has them
        {"K_NACHNAME", 0, "ö", "00042"},
        {"K_NACHNAME", 1, "me", "00120"},  // descending: still by the beginning of the name
        {"K_NACHNAME", 1, "m", "00012"},   // descending: the first M in that order is MÜLLER
        {"K_NUMMER", 1, "12", "12000"},    // 12xxx before 012, 0012, 00012
        {"K_NUMMER", 1, "120", "12000"},
        {"K_NUMMER", 1, "7", "00007"},     // nothing begins with 7, 07, 007 or 0007
        {"K_NUMMER", 1, "42", "00042"},
        {"K_NUMMER", 1, "123456", "12345"},  // longer than a number: not found, the list stays
        {"K_PLZ", 1, "8", "00012"},        // postcodes as stored
        {"K_PLZ", 1, "89", "01200"},
        {"K_ORT", 1, "kö", "12345"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " / " + c.typed);
        open();
        for (int i = 0; i < c.clicks; ++i)
            window->listPage().CAPTIONCLICK(QString::fromLatin1(c.column));
        EXPECT_EQ(search(QString::fromUtf8(c.typed)).toStdString(), c.found);
        const StandardGrid& grid = *window->listPage().grid();
        EXPECT_EQ(grid.cellText(grid.currentIndex().row(), grid.columnOf(QStringLiteral("K_NUMMER"))).toStdString(), c.found)
            << "the grid shows the customer found";
        window->PSHENDE();
    }
}

TEST_F(CustomerSearch, SevenFindsTheFirstNumberFromSeventyThousandWhenOneExists)
{
    addCustomers({{"70001", "Vogel"}, {"70000", "Wolf"}});
    open();
    window->listPage().CAPTIONCLICK(QStringLiteral("K_NUMMER"));
    EXPECT_EQ(search(QStringLiteral("7")), "70000");
    window->PSHENDE();
}

TEST_F(CustomerSearch, AColumnWithoutTagDisablesTheSearchField)
{
    open();
    window->listPage().CAPTIONCLICK(QStringLiteral("K_VORNAME"));
    EXPECT_FALSE(window->listPage().searchField()->isEnabled());
    EXPECT_FALSE(window->listPage().searchLabel()->isEnabled());
    EXPECT_EQ(window->listPage().searchLabel()->text(), "Suchwert");
    EXPECT_EQ(window->kunden().OrderName(), "K02") << "the order stays";
    window->listPage().CAPTIONCLICK(QStringLiteral("K_ORT"));
    EXPECT_TRUE(window->listPage().searchField()->isEnabled());
    EXPECT_EQ(window->listPage().searchLabel()->text(), "Suchwert für Ort");
    EXPECT_EQ(window->kunden().OrderName(), "K08");
    window->PSHENDE();
}

TEST_F(CustomerSearch, PickerSeeksInItsSearchOrders)
{
    DTADLGKUNSUCHE picker(nullptr);
    auto* field = picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"));
    const auto current = [&picker] { return picker.kunden().FIELDGET(QStringLiteral("K_NUMMER")).toText(); };
    EXPECT_EQ(picker.kunden().OrderName(), "K02");
    QTest::keyClicks(field, "me");
    EXPECT_EQ(field->text(), "ME") << "typed in capitals";
    EXPECT_EQ(current(), "00120");
    QTest::keyClicks(field, "x");
    EXPECT_EQ(current(), "00120") << "no MEX: the grid stays";

    picker.search().choose(2);  // "Kundennummer "
    EXPECT_EQ(picker.kunden().OrderName(), "K01");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(current(), "00120") << "another order keeps the customer";
    QTest::keyClicks(field, "4a2");
    EXPECT_EQ(field->text(), "42") << "digits only in the number order";
    EXPECT_EQ(current(), "00042");
    field->clear();
    QTest::keyClicks(field, "1");  // 00001: no such customer
    EXPECT_EQ(current(), "00042");
    field->clear();
    EXPECT_EQ(current(), "00042") << "an empty field seeks 00000, which moves nothing";

    picker.search().choose(3);
    EXPECT_EQ(picker.control<QComboBox>(QStringLiteral("CMBINDEX"))->currentText(), "Ortsname     ");
    QTest::keyClicks(field, "ul");
    EXPECT_EQ(current(), "01200");
    picker.search().choose(4);
    QTest::keyClicks(field, "101");
    EXPECT_EQ(current(), "12000");
}
