/*
 * Keeps caption, position grid and buttons in step with the current document. A derived window
 * hands over its position table in openPositions() before it calls openDocument(), because the
 * grid and the field pointers are unset until then. openDocument() starts the observation of the
 * document table and runs both handlers once by hand. After that, changes in the table arrive in
 * serverNotified() and page changes in pageSelected(); both end up calling the virtual hooks that
 * the derived window fills in. An article picked from DATANORM waits in m_dataNorm until
 * takeArticle() hands it out.
 */
#include "documents/document_window.h"

#include "db/settings/dbsysdruck.h"
#include "documents/kopiereinartikeldatenbank.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "shell/article_picker.h"
#include "shell/datanorm_picker.h"
#include "shell/record_refresh.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <utility>

using platform::dataserver::Notification;
using platform::gui::FieldEdit;

namespace {

constexpr int kPrintItem = 14060;

} // namespace

DocumentWindow::DocumentWindow(WINSHELL* owner, const platform::gui::FormSpec& spec,
                               std::unique_ptr<DBGRUNDSERVER> documents, QString listPage, QString editPage)
    : DataWindow(owner, spec, std::move(documents))
    , m_listPage(std::move(listPage))
    , m_editPage(std::move(editPage))
{
    // Pointers to virtual members dispatch on the object, so a command such as PSHEDIT reaches the
    // derived window's version although this class is named here.
    addCommands<DocumentWindow>({{"CHANGE_EDITWIN", &DocumentWindow::CHANGE_EDITWIN},
                                 {"PSHEDIT", &DocumentWindow::PSHEDIT},
                                 {"PSHART_LOESCHEN", &DocumentWindow::PSHART_LOESCHEN},
                                 {"PSHARTPOS", &DocumentWindow::PSHARTPOS},
                                 {"PSHARTPOS1", &DocumentWindow::PSHARTPOS1},
                                 {"PSHARTDATA", &DocumentWindow::PSHARTDATA},
                                 {"PSHLEERPOS", &DocumentWindow::PSHLEERPOS},
                                 {"PSHBLITZPOS", &DocumentWindow::PSHBLITZPOS},
                                 {"PSHKOPIE", &DocumentWindow::PSHKOPIE},
                                 {"PSHUP", &DocumentWindow::PSHUP},
                                 {"PSHDOWN", &DocumentWindow::PSHDOWN},
                                 {"PSHFOLGENEU", &DocumentWindow::PSHFOLGENEU}});
}

// The observation ends first, the grid lets go of the positions before they close.
DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::openPositions(std::unique_ptr<DBGRUNDSERVER> positions, platform::gui::GridBrowser* grid,
                                   const PositionKind& kind, const db::TextField& number,
                                   const db::TextField& customer)
{
    // The table is stored first because the grid is built on the object that m_positions owns. Of
    // number and customer only the addresses are kept, so both fields must live as long as the
    // window uses them.
    m_positions = std::move(positions);
    m_grid.emplace(grid, *m_positions, kind);
    m_number = &number;
    m_customer = &customer;
}

QString DocumentWindow::storedNumber() const
{
    return table().EoF() ? QString() : m_number->value();
}

QString DocumentWindow::kunNr() const
{
    return table().EoF() ? QString() : m_customer->value().toUpper();
}

void DocumentWindow::openSearch(std::vector<SearchOrder> orders)
{
    auto* field = control<FieldEdit>(QStringLiteral("SLESUCHE"));
    setSearchField(field);
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")), field, table(), std::move(orders),
                               [this](const SearchOrder& order, const QString& text) {
                                   // Typing searches only while the list is shown.
                                   return pages().selectedSymbol() == m_listPage && seekTyped(order, text);
                               });
}

void DocumentWindow::showArticleButtons(bool dataNorm)
{
    // PSHARTPOS and PSHARTPOS1 lead to the same command; exactly one of them is visible, and both
    // depend on the same picker being installed.
    platform::gui::FormPage& page = documentPage();
    page.control<QPushButton>(QStringLiteral("PSHARTPOS"))->setVisible(!dataNorm);
    page.control<QPushButton>(QStringLiteral("PSHARTPOS1"))->setVisible(dataNorm);
    page.control<QPushButton>(QStringLiteral("PSHARTDATA"))->setVisible(dataNorm);
    const bool articles = ArticlePicker::factory().installed();
    for (const char* button : {"PSHARTPOS", "PSHARTPOS1"})
        page.control<QPushButton>(QString::fromLatin1(button))->setEnabled(articles);
    page.control<QPushButton>(QStringLiteral("PSHARTDATA"))->setEnabled(DatanormPicker::factory().installed());
}

void DocumentWindow::openDocument(const std::vector<PositionGrid::Column>& columns)
{
    // The hooks called further down are pure virtual in this class, so this method can run only
    // once the derived object is under construction, not from the constructor above.
    AUFTRAGSCOPE();
    m_grid->open(columns);
    m_printKinds = dbSysDruck::PRUEFEDRUCKBUTTON();
    m_observation.emplace(table().server(), static_cast<platform::dataserver::ServerObserver&>(*this));
    connect(&pages(), &platform::gui::TabPages::selectedChanged, this, &DocumentWindow::pageSelected);
    // Called directly, as if the table had just moved, to bring caption, positions and buttons in
    // line with the record that is already current; the next line does the same for the page.
    serverNotified(table().server(), Notification::RecordMoved);
    pageSelected(pages().selected());
    platform::gui::fitCaptions(*this);
}

platform::gui::FormPage& DocumentWindow::documentPage() const
{
    return *pages().page(m_editPage);
}

void DocumentWindow::AUFTRAGSCOPE()
{
    m_grid->scope(storedNumber());
}

std::uint32_t DocumentWindow::currentPosition() const
{
    return m_grid->current(number());
}

void DocumentWindow::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    // While the window closes, the grid and the derived hooks are left alone, since their tables
    // are about to go.
    if (what == Notification::Closed || closing())
        return;
    // These three can put another record in the current place, so the positions are narrowed anew.
    // Everything else counts as a change within the same document and leaves the scope as it is.
    if (what == Notification::RecordMoved || what == Notification::RecordAppended || what == Notification::RecordDeleted) {
        setCaption();
        // Comes before documentShown() and before the buttons are set, so that both find the
        // positions of the new document.
        AUFTRAGSCOPE();
        documentShown();
    } else {
        documentChanged();
    }
    SET_MENUE_B0TTEN();
}

void DocumentWindow::pageSelected(int index)
{
    SET_MENUE_B0TTEN();
    // Index 0 stands for the list, so the list has to be the form's first page; any other index is
    // treated as the edit page.
    if (index != 0) {
        editShown();
        return;
    }
    listShown();
    control<FieldEdit>(QStringLiteral("SLESUCHE"))->setFocus();
}

void DocumentWindow::SET_MENUE_B0TTEN()
{
    if (closing())
        return;
    const bool withPositions = hasPositions();
    menu().action(kPrintItem)->setEnabled(withPositions);
    // Nothing is lost by skipping the buttons while the list is shown: pageSelected() comes
    // through here again when the edit page is selected.
    if (pages().selectedSymbol() == m_editPage)
        enableButtons(withPositions);
}

void DocumentWindow::CHANGE_EDITWIN()
{
    pages().select(m_editPage);
}

void DocumentWindow::SUBREFRECH()
{
    table().Skip(0);
    SAVEWIN();
    pages().select(m_editPage);
    documentPage().setFocus();
}

void DocumentWindow::REIGENFOLGE_AENDERN(bool up)
{
    m_grid->move(number(), up);
}

void DocumentWindow::PSHFOLGENEU()
{
    m_grid->renumber(number());
}

void DocumentWindow::copyToArticles(const QString& kind)
{
    if (KOPIEREINARTIKELDATENBANK(kind, currentPosition()))
        documentPage().setFocus();
}

std::optional<TakenArticle> DocumentWindow::takeArticle()
{
    // A waiting DATANORM article takes precedence, and the picker does not open.
    if (!m_dataNorm) {
        ArticlePickRequest request{owner(), this, 199, QString(), kunNr()};
        const std::unique_ptr<ArticlePicker> picker = ArticlePicker::factory().make(request);
        picker->Show();
        if (picker->ABBRUCH())
            return std::nullopt;
        m_dataNorm = TakenArticle::of(*picker);
    }
    // The exchange empties the member as it returns the article, so each one is handed out once. A
    // plain move would leave the optional engaged, and the next call would skip the picker.
    return std::exchange(m_dataNorm, std::nullopt);
}

bool DocumentWindow::pickDatanorm()
{
    const std::unique_ptr<DatanormPicker> picker = DatanormPicker::factory().make(this);
    picker->Show();
    // A cancel leaves an article from an earlier pick waiting, so the result can be true even
    // then.
    if (!picker->ABBRUCH())
        m_dataNorm = TakenArticle::of(*picker);
    return m_dataNorm.has_value();
}

QString DocumentWindow::numberToEdit()
{
    // Read before SAVEWIN(), so the caller gets the number the document had when editing was asked
    // for.
    const QString nummer = number();
    if (!nummer.isEmpty())
        SAVEWIN();
    return nummer;
}

std::uint32_t DocumentWindow::positionToEdit() const
{
    const std::uint32_t recno = currentPosition();
    if (recno == 0)
        m_grid->focus();
    return recno;
}

std::unique_ptr<CustomerPicker> DocumentWindow::pickCustomer()
{
    std::unique_ptr<CustomerPicker> picker = CustomerPicker::factory().make(this, QString());
    picker->Show();
    // A blank customer number is what counts as no choice here; otherwise the caller takes over
    // the picker and can read the chosen customer from it.
    if (picker->K_NUMMER().trimmed().isEmpty())
        return nullptr;
    return picker;
}

QString DocumentWindow::chooseFrom(const PickList& values, const QString& caption, bool sorted)
{
    dlgauswahl list(this);
    list.sort(sorted);
    list.Fuell(values);
    list.setWindowTitle(caption);
    list.Show();
    return list.rueck();
}

bool DocumentWindow::deletionAgreed(const QString& title, const QString& text)
{
    using platform::gui::MessageAnswer;
    // Any answer other than Yes counts as a refusal.
    return platform::gui::questionBox(title, text, platform::gui::MessageButtons::YesNo,
                                      platform::gui::MessageIcon::Warning)
           == MessageAnswer::Yes;
}

void DocumentWindow::refreshViews()
{
    DataWindow::refreshViews();
    // The base class was constructed with the documents only, so the positions, a separate table
    // object, are reread here.
    RecordRefresh::reread(*m_positions);
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // Dropped before the base class handles the close, so that what happens to the document table
    // from there on no longer reaches serverNotified().
    m_observation.reset();
    DataWindow::closeEvent(event);
    m_grid->release();
    m_positions->Close();
}
