#include "articles/article_check_list.h"

#include "platform/gui/message_service.h"

void printArticleCheckList(QWidget*, dbMiet_Art&, const CheckListVariables&)
{
    platform::gui::infoBox(QStringLiteral("INFO!"),
                           QStringLiteral("Die Kontrollliste ist in diesem Programmstand noch nicht vorhanden."));
}
