// The price change: the selling price of every article, or of a range of article numbers, is
// multiplied or divided by one factor and rounded to two decimals; articles without discount can
// be left out. A check list of the selection can be printed first. Refused while the article table
// is open anywhere (ArticleBulkRun).
#pragma once

#include "articles/article_check_list.h"
#include "articles/dlgartikelangleich_vo.h"

class DLGARTIKELANGLEICH : public DLGARTIKELANGLEICH_VO {
    Q_OBJECT
public:
    explicit DLGARTIKELANGLEICH(QWidget* owner);

    int Show() { return runModal(); }

    bool partialSelection() const { return m_partial; }
    bool dividing() const { return m_divide; }

    // Switches between a range of article numbers and all articles.
    void PSHTEILAUSWAHL();
    // Switches between multiplying and dividing; the button names the operation in force.
    void PSHMULDIF();
    // The check list of the range, when both bounds are typed.
    void PSHAUSWAHL();
    // The check list of the selection, when the factor is above 0.
    void PSHAUSWAHL1();
    // With `checkList` the check list of the selection, else the price change ("Berechnen").
    void PSHRECHNE(bool checkList = false);
    void PSHABBRUCH();

private:
    // The factor as typed; 0 when none.
    double factor() const;
    // Articles without discount are left out: the check box in partial selection, the second
    // radio button in full selection. The change and the check list follow the same rule.
    bool skipNoDiscount() const;
    // "Berechnen" is usable with a factor above 0 and, in partial selection, both bounds.
    void followInput();
    // Scopes the run's table to the range in partial selection and goes to its first article; the
    // bounds and the skip rule as the check list gets them.
    CheckListVariables select(dbMiet_Art& articles) const;

    bool m_partial = false;
    bool m_divide = false;
    bool m_ready = false;
};
