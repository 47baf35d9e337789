/*
 * Carries out the commands of the customer window on the current record of one customer table. The
 * constructor ties command names to methods, gives the list page its search function and filters
 * the keys of its search field. The commands for a new customer, a number, a salutation or a
 * special price call SAVEWIN first and then write through a helper or the result of a picker.
 * Printing passes a request to the main window, if there is one, and deleting asks before it calls
 * deleteCurrent.
 */
#include "customers/dtakunden.h"

#include "customers/customer_numbers.h"
#include "customers/customer_seek.h"
#include "customers/salutation_pick.h"
#include "platform/gui/form_keys.h"
#include "platform/gui/message_service.h"
#include "admin/global_text.h"
#include "shell/article_picker.h"
#include "shell/print_request.h"
#include "shell/winshell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The window's table in the order it opens with: last name ascending, the first customer current.
std::unique_ptr<dbkunden> byLastName(std::unique_ptr<dbkunden> customers)
{
    // Creating the table here means the base constructor receives a real object, so that order and
    // position can be set before any page reads it.
    if (!customers)
        customers = std::make_unique<dbkunden>();
    // The order comes before GoTop because it decides which customer is first. K02 must also agree
    // with the K_NACHNAME caption that the constructor marks as sorted.
    customers->SETORDER(QStringLiteral("K02"));
    customers->GoTop();
    return customers;
}

} // namespace

DTAKUNDEN::DTAKUNDEN(WINSHELL* owner, std::unique_ptr<dbkunden> customers)
    : DTAKUNDEN_VO(owner, byLastName(std::move(customers)))
{
    // PSHKNR and PSHANREDE are the names of buttons on the master-data page, and KUNDENTABEDIT1 is
    // what the list page runs on a double click; a name changed here must change there too.
    addCommands<DTAKUNDEN>({{"PSHKNR", &DTAKUNDEN::PSHKNR},
                            {"PSHANREDE", &DTAKUNDEN::PSHANREDE},
                            {"CHANGE_EDITWIN", &DTAKUNDEN::CHANGE_EDITWIN},
                            {"KUNDENTABEDIT1", &DTAKUNDEN::KUNDENTABEDIT1}});
    const bool articles = ArticlePicker::factory().installed();
    // Slots count from 1, which gives the names PSHP1, PSHP2 and so on. The lambda copies slot,
    // since the loop variable is gone by the time a button is clicked.
    for (int slot = 1; slot <= dbkunden::kPriceSlots; ++slot) {
        const QString name = QStringLiteral("PSHP%1").arg(slot);
        addCommand(name, [this, slot] { PSHP(slot); });
        // Special prices are picked from the articles, when the program has them.
        pages().page(QStringLiteral("TABKUNDARTIKEL"))->control<QPushButton>(name)->setEnabled(articles);
    }
    // The page does not know how to search by itself: without this function its search lambda
    // yields false for every text.
    listPage().setSeekValue([this](DBGRUNDSERVER& table, const QString& text) { return SEEKVALUE(table, text); });

    setWindowTitle(QStringLiteral(" K U N D E N V E R W A L T U N G  -  Telv Datensysteme"));
    // Two clicks on the last-name caption from K02 would end where the list already stands, sorted
    // by last name ascending: the caption and the search field only show it, and the list of a
    // large table is not read twice more.
    listPage().grid()->MarkSortedSearchField(QStringLiteral("K_NACHNAME"), listPage().searchField(), listPage().searchLabel());
    // The filter sees a key before the field does, which lets eventFilter pass the arrow and page
    // keys on to the grid.
    listPage().searchField()->installEventFilter(this);
}

void DTAKUNDEN::PSHDRUCKEN()
{
    // With no current customer the number is empty, and the request is still sent with that empty
    // value.
    const QString number = kunden().EoF() ? QString() : kunden().K_NUMMER.value().trimmed().toUpper();
    PrintRequest request({QStringLiteral("1_KUNDE"), QStringLiteral("Kundendrucke"),
                          QStringList{QStringLiteral(" KUNDEN.K_NUMMER = ? "), QStringLiteral(" ? "),
                                      QStringLiteral(" (KUNDEN.K_NUMMER = ?)"), QStringLiteral("ALLES"),
                                      QStringLiteral(" KUNDEN.K_NUMMER = ? ")},
                          QStringList{PrintRequest::variable("cName", QStringLiteral("TEST")),
                                      PrintRequest::variable("cHallo", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cLEER", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cLEER2", QStringLiteral("Hallo Welt")),
                                      PrintRequest::variable("cFA", globalText("LANGTITEL"))}});
    // The number travels apart from the condition texts, which hold only a ? in its place.
    request.setSearchParameters({platform::runtime::Value::text(number.toStdString())});
    if (owner())
        owner()->SYSDRUCK(request);
}

void DTAKUNDEN::NEUEINGABE()
{
    SAVEWIN();
    CustomerNumbers::appendNew(kunden(), this);
}

void DTAKUNDEN::PSHKNR()
{
    SAVEWIN();
    CustomerNumbers::change(kunden(), this);
}

void DTAKUNDEN::PSHANREDE()
{
    SAVEWIN();
    // At the end of the table nothing is picked, but the focus still moves on below.
    if (!kunden().EoF())
        pickSalutation(kunden(), this);
    // The salutation is chosen: the user types the first name next.
    auto* button = pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<QWidget>(QStringLiteral("PSHANREDE"));
    // Tab order follows the rows of the page's control table, where K_VORNAME is the next input
    // after PSHANREDE; moving rows there changes where this lands.
    if (QWidget* next = platform::gui::nextInTabOrder(*button))
        next->setFocus(Qt::OtherFocusReason);
}

void DTAKUNDEN::PSHP(int slot)
{
    SAVEWIN();
    if (kunden().EoF())
        return;
    ArticlePickRequest request;
    request.parent = owner();
    request.owner = this;
    // Slots 1 to 5 are passed on as 31 to 35.
    request.slot = 30 + std::uint32_t(slot);
    // The picker starts from the article already stored in the slot; slot 3 reads K_3_ART_NR.
    request.preset = kunden().FIELDGET(QStringLiteral("K_%1_ART_NR").arg(slot)).toText();
    const std::unique_ptr<ArticlePicker> picker = ArticlePicker::factory().make(request);
    picker->Show();
    // A cancelled pick returns before the first write, so the slot keeps its article and price.
    if (picker->ABBRUCH())
        return;
    // Article number, short text and price belong together, so notification is suspended while
    // they are written. One FieldChanged follows after it is switched on again, and the controls
    // then see the finished slot.
    kunden().SuspendNotification();
    kunden().setSpecialPrice(slot, picker->ART_NR(), picker->KURZTEXT(), picker->PREIS());
    kunden().ResetNotification();
    kunden().server().notify(platform::dataserver::Notification::FieldChanged);
}

void DTAKUNDEN::CHANGE_EDITWIN()
{
    pages().select(QStringLiteral("TABKUNDEDATEN1"));
}

void DTAKUNDEN::KUNDENTABEDIT1()
{
    pages().select(QStringLiteral("TABKUNDEDATEN1"));
}

bool DTAKUNDEN::SEEKVALUE(DBGRUNDSERVER& table, const QString& text)
{
    return CustomerSeek::list(table, text);
}

void DTAKUNDEN::PSHLOESCHEN()
{
    platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                           QStringLiteral("Rechnungen des Kunden haben bei Löschung keine\r\nGrunddaten mehr."));
    const QString name = kunden().K_NACHNAME.value().trimmed();
    // Any answer other than Yes leaves the customer in place.
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"),
                                   QStringLiteral("Möchten Sie wirklich > ") + name + QStringLiteral(" < löschen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        deleteCurrent();
}

bool DTAKUNDEN::eventFilter(QObject* watched, QEvent* event)
{
    // Other objects, and events of the search field other than key presses, go to the base class
    // unchanged.
    if (watched != listPage().searchField() || event->type() != QEvent::KeyPress)
        return DTAKUNDEN_VO::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // True ends the event here, so neither the field nor its parent widgets react to Return or
        // Escape.
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Without rows there is nothing to move in, and the field handles the key itself.
        if (listPage().grid()->rowCountShown() == 0)
            return false;
        // The grid handles the key before sendEvent returns. The focus is not moved here, so the
        // user can go on typing the search text.
        QApplication::sendEvent(listPage().grid(), key);
        return true;
    // Ordinary typing reaches the field, whose textChanged signal then starts the list page's
    // search.
    default:
        return false;
    }
}
