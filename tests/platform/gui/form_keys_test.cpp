// The keys every form shares: Enter in a field presses the form's OK or moves on, never a button
// that changes data; Enter presses the focused button; each mnemonic letter once per scope.
#include "platform/gui/dialog_window.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/form_page.h"
#include "platform/gui/mnemonics.h"

#include "keyboard.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::gui;
using telv::test::focused;
using telv::test::press;
using telv::test::typeKeys;

namespace {

// As the position dialog: a button that computes the price comes first in the form.
const FormSpec& priceSpec()
{
    // No button here is an OK button, so Enter in a field has nothing to press. Qt makes push
    // buttons in a dialog auto-default, and without the form's own handling Enter would click one
    // of them.
    static const FormSpec spec{"dlgPreis_VO", "Preis", {0, 0}, {200, 60}, {"MS Shell Dlg", 8}, {
        {100, "PSHAUF", Ctl::Button, "&+%", {4, 4}, {24, 12}},
        {101, "A_ANZAHL", Ctl::Edit, "", {40, 4}, {40, 12}},
        {102, "A_PREIS", Ctl::Edit, "", {90, 4}, {40, 12}},
        {103, "PSHENDE", Ctl::Button, "&Schließen", {140, 40}, {50, 14}},
    }};
    return spec;
}

class PriceDialog : public ModalDialog {
public:
    PriceDialog() : ModalDialog(priceSpec(), nullptr)
    {
        bindCommands<PriceDialog>({{"PSHAUF", &PriceDialog::PSHAUF}, {"PSHENDE", &PriceDialog::PSHENDE}});
    }
    void PSHAUF() { ++markups; }
    void PSHENDE() { accept(); }
    int markups = 0;
};

const FormSpec& okSpec()
{
    // PSHNEU stands before PSHOK, so a rule that took the first button would fail the tests on
    // this form.
    static const FormSpec spec{"dlgName_VO", "Name", {0, 0}, {160, 60}, {"MS Shell Dlg", 8}, {
        {100, "PSHNEU", Ctl::Button, "&Neu", {4, 40}, {40, 14}},
        {101, "SLENAME", Ctl::Edit, "", {4, 4}, {100, 12}},
        {102, "SLEORT", Ctl::Edit, "", {4, 20}, {100, 12}},
        {103, "PSHOK", Ctl::Button, "OK", {60, 40}, {40, 14}},
        {104, "PSHABBRUCH", Ctl::Button, "Abbruch", {110, 40}, {40, 14}},
    }};
    return spec;
}

class NameDialog : public ModalDialog {
public:
    NameDialog() : ModalDialog(okSpec(), nullptr)
    {
        bindCommands<NameDialog>({{"PSHNEU", &NameDialog::PSHNEU}, {"PSHOK", &NameDialog::PSHOK}, {"PSHABBRUCH", &NameDialog::reject}});
    }
    void PSHNEU() { ++news; }
    // Counts without closing, so that one test can press Enter several times in the same dialog.
    void PSHOK() { ++oks; }
    int news = 0;
    int oks = 0;
};

// Activates the window first, since a widget gets keyboard focus only in an active window. A
// failed ASSERT leaves this helper but not the calling test. The `template` keyword is needed
// because `dialog` has a dependent type.
template <class Dialog>
void showActive(Dialog& dialog, const char* focus)
{
    ASSERT_TRUE(telv::test::showActive(dialog));
    dialog.template control<QWidget>(QString::fromLatin1(focus))->setFocus();
}

} // namespace

TEST(FormKeys, EnterInAFieldNeverPressesAButtonThatChangesData)
{
    PriceDialog dialog;
    showActive(dialog, "A_ANZAHL");
    typeKeys(QStringLiteral("3"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.markups, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(focused(), "A_PREIS") << "Enter moves on as Tab does";
    EXPECT_FALSE(dialog.control<QPushButton>(QStringLiteral("PSHAUF"))->isDefault());
    // The main Return key and the number pad's Enter are different key codes, and both have to
    // move the focus: A_ANZAHL to A_PREIS, then to PSHENDE.
    press(Qt::Key_Enter);
    EXPECT_EQ(focused(), "PSHENDE");
    EXPECT_EQ(dialog.markups, 0);
}

TEST(FormKeys, EnterPressesTheFocusedButton)
{
    PriceDialog dialog;
    showActive(dialog, "PSHAUF");
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.markups, 1);
    dialog.control<QWidget>(QStringLiteral("PSHENDE"))->setFocus();
    // PSHENDE accepts the dialog, which hides it.
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(FormKeys, EnterInAFieldPressesTheOkButtonWhereverItStands)
{
    NameDialog dialog;
    showActive(dialog, "SLENAME");
    EXPECT_TRUE(dialog.control<QPushButton>(QStringLiteral("PSHOK"))->isDefault());
    EXPECT_FALSE(dialog.control<QPushButton>(QStringLiteral("PSHNEU"))->isDefault());
    typeKeys(QStringLiteral("Huber"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.oks, 1);
    EXPECT_EQ(dialog.news, 0);
    // Focused, another button is pressed instead.
    dialog.control<QWidget>(QStringLiteral("PSHNEU"))->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.news, 1);
    EXPECT_EQ(dialog.oks, 1);
    // While OK is disabled Enter moves on.
    dialog.control<QPushButton>(QStringLiteral("PSHOK"))->setEnabled(false);
    dialog.control<QWidget>(QStringLiteral("SLENAME"))->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "SLEORT");
}

TEST(FormKeys, AnEnterWhoseFieldMovedTheFocusEndsThere)
{
    PriceDialog dialog;
    auto* quantity = dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"));
    // The field's own handler moves the focus to PSHENDE. If the same Enter went on from there, it
    // would press that button and close the dialog, which the visibility check would show.
    QObject::connect(quantity, &QLineEdit::returnPressed, &dialog,
                     [&dialog] { dialog.control<QWidget>(QStringLiteral("PSHENDE"))->setFocus(); });
    showActive(dialog, "A_ANZAHL");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "PSHENDE");
    EXPECT_TRUE(dialog.isVisible());
}

// The holders' order in `texts` decides who keeps a contested letter; `taken` holds lower-case
// letters that are used up beforehand.
struct MnemonicCase {
    const char* what;
    QSet<QChar> taken;
    QStringList texts;
    QStringList expected;
};

TEST(Mnemonics, TheFirstHolderKeepsItsLetterTheOthersTakeAFreeOne)
{
    // In the N case, Neu-Leer Pos. cannot have N or the taken L and gets the next word's P; Neue
    // Rechnung gets R. In the third, Artikel passes over r, which Rechnungen holds by its own
    // mark, and gets t. In the last, K is gone and the text after the tab offers no letters, so
    // the mark is dropped.
    const std::vector<MnemonicCase> cases{
        {"no collision", {}, {"&Edit - Pos.", "&Lösche - Pos."}, {"&Edit - Pos.", "&Lösche - Pos."}},
        {"three buttons on N", {QChar(u'l'), QChar(u'e')},
         {"&Neu-Artikel - Pos.", "&Neu-Leer Pos.", "&Neue Rechnung erzeugen"},
         {"&Neu-Artikel - Pos.", "Neu-Leer &Pos.", "Neue &Rechnung erzeugen"}},
        {"a later letter is kept from a moved one", {}, {"&Angebote", "&Artikel", "&Rechnungen"},
         {"&Angebote", "Ar&tikel", "&Rechnungen"}},
        {"the enclosing scope's letters", {QChar(u'd'), QChar(u'o'), QChar(u'i')}, {"&Dateien", "D&aten", "&Fenster", "Hilfe"},
         {"Da&teien", "D&aten", "&Fenster", "Hilfe"}},
        {"ampersands and shortcut texts", {}, {"&Kopf && Fuß", "&K\tStrg+K"}, {"&Kopf && Fuß", "K\tStrg+K"}},
    };
    for (const MnemonicCase& c : cases) {
        QStringList texts = c.texts;
        std::vector<MnemonicHolder> holders;
        // Each holder is a getter and a setter on one text; resolve writes the new marks through
        // them into the copy, which must outlive the holders' use.
        for (qsizetype i = 0; i < texts.size(); ++i)
            holders.push_back({[&texts, i] { return texts[i]; }, [&texts, i](const QString& text) { texts[i] = text; }});
        MnemonicScope(c.taken).resolve(holders);
        EXPECT_EQ(texts, c.expected) << c.what;
    }
}

TEST(Mnemonics, ADialogResolvesItsLettersWhenShown)
{
    NameDialog dialog;
    // Makes a clash before showing: PSHNEU comes first in the form and keeps N, so this button
    // moves to l, the start of its next word.
    dialog.control<QPushButton>(QStringLiteral("PSHOK"))->setText(QStringLiteral("&Neu laden"));
    dialog.show();
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHNEU"))->text(), "&Neu");
    EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHOK"))->text(), "Neu &laden");
    EXPECT_EQ(mnemonicOf(QStringLiteral("Neu &laden")), QChar(u'l'));
    // A doubled ampersand is a literal one and marks no letter.
    EXPECT_TRUE(mnemonicOf(QStringLiteral("Kopf && Fuß")).isNull());
}

TEST(Mnemonics, EachMenuOfAMenuBarIsAScopeOfItsOwn)
{
    QMenuBar bar;
    QMenu* files = bar.addMenu(QStringLiteral("&Dateien"));
    files->addAction(QStringLiteral("&Angebote-Aufträge"));
    files->addAction(QStringLiteral("&Kundenverwaltung"));
    files->addAction(QStringLiteral("&Artikelverwaltung"));
    bar.addMenu(QStringLiteral("&Optionen"))->addAction(QStringLiteral("&Anrede"));
    MnemonicScope().resolveMenu(bar);
    QStringList texts;
    for (QAction* action : files->actions())
        texts << action->text();
    // Here no entry holds r, so Artikelverwaltung gets it, unlike Artikel in the table above. The
    // bar's own letters D and O are a separate scope.
    EXPECT_EQ(texts, QStringList({"&Angebote-Aufträge", "&Kundenverwaltung", "A&rtikelverwaltung"}));
    EXPECT_EQ(menuBarLetters(bar), QSet<QChar>({QChar(u'd'), QChar(u'o')}));
}
