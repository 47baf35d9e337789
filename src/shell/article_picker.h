// The article picker as the windows that need an article see it: made through its factory with the
// request below, shown modally, then read through its results. The articles library installs the
// dialog DLGDTAMIETARTSUCH as the maker; tests install scripted pickers.
//
// Every hand-over comes back through the results, whoever the owner is: after "Übergabe" ABBRUCH()
// is false and the article's values are set; after "Übergabe Leer" ABBRUCH() is false with an empty
// ART_NR() and KURZTEXT() and PREIS() 0; after "Abbruch" or the close box ABBRUCH() is true. The
// window that asked writes what it takes over into its own record (the customer window's special
// price slot, the quick row, the new position).
#pragma once

#include "shell/picker_factory.h"

#include <QString>
#include <cstdint>

class QWidget;

struct ArticlePickRequest {
    QWidget* parent = nullptr;  // the parent window
    QWidget* owner = nullptr;   // the window the article is for
    // 31 to 35: the customer window's special-price slots 1 to 5; 51 to 60: the quick rows 1 to 10;
    // 199: a new order or invoice position ("Übergabe Leer" is then disabled).
    std::uint32_t slot = 0;
    QString preset;             // article number the list starts at; empty: the top
    QString customer;           // customer number whose special price is offered (slot 199)
};

class ArticlePicker {
public:
    virtual ~ArticlePicker() = default;

    virtual void Show() = 0;
    // True unless an article (or, outside slot 199, the empty article) was handed over.
    virtual bool ABBRUCH() const = 0;
    virtual std::uint32_t ART_ID() const = 0;
    virtual QString ART_NR() const = 0;
    virtual QString KURZTEXT() const = 0;
    virtual QString TEXT() const = 0;  // the long text
    virtual QString EINHEIT() const = 0;
    virtual double MWST() const = 0;
    // The selling price, or the customer's special price where the user took it.
    virtual double PREIS() const = 0;
    virtual double AKT_BEST() const = 0;
    virtual bool LEER2() const = 0;
    virtual QString HAENDLER() const = 0;
    virtual QString BILDER() const = 0;

    using Factory = PickerFactory<ArticlePicker, class CancelledArticlePicker, const ArticlePickRequest&>;
    static Factory& factory();
};

// What a window gets while no article picker is installed: cancelled.
class CancelledArticlePicker : public ArticlePicker {
public:
    void Show() override {}
    bool ABBRUCH() const override { return true; }
    std::uint32_t ART_ID() const override { return 0; }
    QString ART_NR() const override { return {}; }
    QString KURZTEXT() const override { return {}; }
    QString TEXT() const override { return {}; }
    QString EINHEIT() const override { return {}; }
    double MWST() const override { return 0; }
    double PREIS() const override { return 0; }
    double AKT_BEST() const override { return 0; }
    bool LEER2() const override { return false; }
    QString HAENDLER() const override { return {}; }
    QString BILDER() const override { return {}; }
};
