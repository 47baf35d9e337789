// The article window: the rental and sale articles as a list searched as the user types (by short
// text or article number) and, on the edit page, the fields of one article with its picture. New
// articles (empty or copied) get the next article id; the VAT rate and the unit are picked from
// their tables, a gross price is turned into the stored net price, the stock dialog shows the
// article's stock, and the print request "1_MIET_ART" goes to the main window.
#pragma once

#include "articles/dtamietartikel_vo.h"
#include "shell/order_search.h"

class DTAMIETARTIKEL : public DTAMIETARTIKEL_VO {
    Q_OBJECT
public:
    explicit DTAMIETARTIKEL(WINSHELL* owner, std::unique_ptr<dbMiet_Art> articles = nullptr);

    OrderSearch& search() const { return *m_search; }

    void PSHDRUCKEN() override;
    // Asks whether to copy the current article or start an empty one; either gets the next id.
    void NEUEINGABE() override;
    void PSHMWST();
    void PSHEINHEIT();
    // The gross-price helper: the net price of the gross price entered becomes A_PREIS.
    void PSHBRUTTO();
    // The stock dialog of the article (nothing for an article without id).
    void PSHBESTAND();
    // Each selects the edit page.
    void CHANGE_EDITWIN();
    void CHANGE_ARTIKELEDITWIN();
    void FRISCHEEDITFENSTER();
    // Writes what the user typed into the current article now.
    void ALT_SAVEWIN();

private:
    void selectEditPage();

    OrderSearch* m_search;
};
