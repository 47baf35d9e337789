// The check list of the price change: the report "MA_Ausw.RPT" of the data folder over the selected
// articles, read through the run's table as it is scoped, with the report variables cVar1 (the
// lower bound), cVar2 (the upper bound) and cVar3 ("TRUE" when articles without discount are left
// out, else "FALSE") set as values. A missing or invalid report file shows no preview.
#pragma once

#include "db/master/dbmiet_art.h"

class QWidget;

struct CheckListVariables {
    QString lower;
    QString upper;
    bool skipNoDiscount = false;
};

void printArticleCheckList(QWidget* owner, dbMiet_Art& selection, const CheckListVariables& variables);
