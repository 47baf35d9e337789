// The frame the two document windows share (offers and orders, the invoice register): the
// documents in a list with search as you type, and the current document on the edit page with the
// grid of its positions, kept on the current document while the window observes its table; the
// page switching, the print item and the edit-page buttons by whether the document has positions,
// closing, and the position commands both windows have.
#pragma once

#include "db/base/fieldmember.h"
#include "documents/observer_registration.h"
#include "documents/position_grid.h"
#include "documents/position_takeover.h"
#include "shell/customer_picker.h"
#include "shell/data_window.h"
#include "shell/order_search.h"
#include "util/pick_entry.h"

#include <memory>
#include <optional>

namespace platform::gui {
class FormPage;
}

class DocumentWindow : public DataWindow, private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    ~DocumentWindow() override;

    OrderSearch& search() const { return *m_search; }
    // The document kinds that have a template print, as read when the window opened.
    const QStringList& printKinds() const { return m_printKinds; }

    void CHANGE_EDITWIN();
    // Narrows the positions to the current document's.
    void AUFTRAGSCOPE();
    // The print item and the edit-page buttons by page and whether the document has positions.
    void SET_MENUE_B0TTEN();

    // The position commands of the edit page.
    virtual void PSHARTPOS() = 0;
    void PSHARTPOS1() { PSHARTPOS(); }
    virtual void PSHARTDATA() = 0;
    virtual void PSHLEERPOS() = 0;
    virtual void PSHEDIT() = 0;
    virtual void PSHART_LOESCHEN() = 0;
    virtual void PSHBLITZPOS() = 0;
    virtual void PSHKOPIE() = 0;
    void PSHUP() { REIGENFOLGE_AENDERN(true); }
    void PSHDOWN() { REIGENFOLGE_AENDERN(false); }
    void REIGENFOLGE_AENDERN(bool up);
    virtual void PSHFOLGENEU();

protected:
    // `listPage` and `editPage` are the symbols of the window's two pages.
    DocumentWindow(WINSHELL* owner, const platform::gui::FormSpec& spec, std::unique_ptr<DBGRUNDSERVER> documents,
                   QString listPage, QString editPage);

    // The window's own table object of the positions, shown in `grid` on the edit page; the
    // document's number and its customer's number are the fields `number` and `customer`.
    void openPositions(std::unique_ptr<DBGRUNDSERVER> positions, platform::gui::GridBrowser* grid,
                       const PositionKind& kind, const db::TextField& number, const db::TextField& customer);
    // Search as you type in `orders` through the search field and the index choice.
    void openSearch(std::vector<SearchOrder> orders);
    // The buttons of the picked articles: the DATANORM ones only when `dataNorm`; every picker only
    // when it is installed.
    void showArticleButtons(bool dataNorm);
    // The grid's columns, the print kinds, the observation of the documents, the first page's state.
    void openDocument(const std::vector<PositionGrid::Column>& columns);

    DBGRUNDSERVER& positionTable() const { return *m_positions; }
    platform::gui::FormPage& documentPage() const;
    const QString& editPageSymbol() const { return m_editPage; }
    // The document's number as stored; empty at the end of the table.
    QString storedNumber() const;
    // The current document's number, trimmed and in capitals; empty at the end of the table.
    QString number() const { return storedNumber().trimmed().toUpper(); }
    // The customer's number of the current document, in capitals.
    QString kunNr() const;
    // The record of the current position when it belongs to the current document; 0 otherwise.
    std::uint32_t currentPosition() const;
    // Re-reads the document record, writes the edit page and returns to it.
    void SUBREFRECH();
    // Copies the current position into the articles as `kind` ("ANGEBOT", "RECHNUNG").
    void copyToArticles(const QString& kind);
    // The article that becomes a position: the DATANORM article waiting, or one picked now for the
    // customer; none when the pick was cancelled.
    std::optional<TakenArticle> takeArticle();
    // A DATANORM article picked now waits to become a position; true when one waits.
    bool pickDatanorm();
    void forgetArticle() { m_dataNorm.reset(); }
    // The current document's number once the edit page is written; empty, with nothing written,
    // when there is none.
    QString numberToEdit();
    // The current position to edit; 0, with the focus in the grid, when there is none.
    std::uint32_t positionToEdit() const;
    // The customer picker once the user picked a customer; null when nothing was picked.
    std::unique_ptr<CustomerPicker> pickCustomer();
    // The entry of `values` the user chose under `caption`; empty when none.
    QString chooseFrom(const PickList& values, const QString& caption, bool sorted);
    // Asks `text` under `title` with "Ja" and "Nein" before a deletion.
    static bool deletionAgreed(const QString& title, const QString& text);
    bool articleWaits() const { return m_dataNorm.has_value(); }

    virtual bool hasPositions() const = 0;
    // The caption of the current document.
    virtual void setCaption() = 0;
    // The edit page's buttons, while it is shown.
    virtual void enableButtons(bool withPositions) = 0;
    // Seeks what was typed in the search field, while the list is shown; false for nothing to seek.
    virtual bool seekTyped(const SearchOrder& order, const QString& text) = 0;
    // Another document became current; a field of it was written.
    virtual void documentShown() {}
    virtual void documentChanged() {}
    // The list page, the edit page were selected.
    virtual void listShown() {}
    virtual void editShown() {}

    void refreshViews() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;
    void pageSelected(int index);

    QString m_listPage;
    QString m_editPage;
    std::unique_ptr<DBGRUNDSERVER> m_positions;
    std::optional<PositionGrid> m_grid;
    std::optional<ObserverRegistration> m_observation;
    const db::TextField* m_number = nullptr;
    const db::TextField* m_customer = nullptr;
    std::optional<TakenArticle> m_dataNorm;  // ARTIKELDATEN: a DATANORM article waiting to become a position
    OrderSearch* m_search = nullptr;
    QStringList m_printKinds;
};
