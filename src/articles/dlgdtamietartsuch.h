// The article picker: the articles in a grid, positioned as the user types a short name or an
// article number, and the current one handed over to the window that asked (the customer window's
// special-price slots 31 to 35, the quick rows 51 to 60, a new order or invoice position 199). For
// a position it offers the customer's special price for the article instead of its selling price.
// The asking window reads the results and writes what it takes over itself; the picker writes no
// table.
#pragma once

#include "articles/ma_dlgdtamietartsuch2_vo.h"
#include "shell/article_picker.h"
#include "shell/order_search.h"
#include "shell/table_grid_source.h"

class DLGDTAMIETARTSUCH : public MA_DLGDTAMIETARTSUCH2_VO, public ArticlePicker {
    Q_OBJECT
public:
    explicit DLGDTAMIETARTSUCH(const ArticlePickRequest& request);
    ~DLGDTAMIETARTSUCH() override;

    OrderSearch& search() const { return *m_search; }

    void Show() override { runModal(); }
    bool ABBRUCH() const override { return m_abbruch; }
    std::uint32_t ART_ID() const override { return m_artId; }
    QString ART_NR() const override { return m_artNr; }
    QString KURZTEXT() const override { return m_kurztext; }
    QString TEXT() const override { return m_text; }
    QString EINHEIT() const override { return m_einheit; }
    double MWST() const override { return m_mwst; }
    double PREIS() const override { return m_preis; }
    double AKT_BEST() const override { return m_aktBest; }
    bool LEER2() const override { return m_leer2; }
    QString HAENDLER() const override { return m_haendler; }
    QString BILDER() const override { return m_bilder; }

    // Hands the current article over ("Ü&bergabe", a double click), or with `empty` the empty
    // article ("Übergabe Leer"), and ends the picker. Nothing is handed over, and the picker ends as
    // cancelled, for an article without number and for a slot no window asks for. An article another
    // station deleted meanwhile is refused with a box, and the picker stays open on the next one.
    void PSHUEBER(bool empty = false);
    void PSHLEER();
    void PSHABBRUCH();
    // The customer's special price for the current article, offered in place of its selling price.
    void SUCHKUNDENPREIS();

private:
    void PSHENDE();
    void INITGRID();

    std::uint32_t m_slot;
    QString m_customer;
    TableGridSource m_source;
    OrderSearch* m_search = nullptr;

    bool m_abbruch = true;
    std::uint32_t m_artId = 0;
    QString m_artNr;
    QString m_kurztext;
    QString m_text;
    QString m_einheit;
    double m_mwst = 0;
    double m_preis = 0;
    double m_aktBest = 0;
    bool m_leer2 = false;
    QString m_haendler;
    QString m_bilder;
};
