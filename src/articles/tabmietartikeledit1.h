// The edit page of the article window: the article's fields bound to the window's table, and its
// picture (PictureArea): shown with its name, a warning when it is larger than the picture area,
// imported from a file, removed, and enlarged. The price, VAT, unit and stock buttons run the
// window's commands.
#pragma once

#include "db/master/dbmiet_art.h"
#include "platform/dataserver/serverobserver.h"
#include "platform/gui/form_page.h"

#include <memory>

class DataWindow;
class PictureArea;

class TABMIETARTIKELEDIT1 : public platform::gui::FormPage, private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    TABMIETARTIKELEDIT1(DataWindow& owner, dbMiet_Art& articles);
    ~TABMIETARTIKELEDIT1() override;

    // Shows the picture state of the current record: picture, name, warning and buttons.
    void EXPOSE();

    void PSHIMPORTBMP();
    void PSHDELBMP();
    void PSHGROSSBILD();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;

    dbMiet_Art& m_articles;
    std::unique_ptr<PictureArea> m_pictures;
};
