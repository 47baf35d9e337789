// The edit page of the article window: the article's fields bound to the window's table, and its
// picture: shown with its name, a warning when it is larger than the picture area, imported from a
// file, removed, and enlarged. The price, VAT, unit and stock buttons run the window's commands.
#pragma once

#include "db/master/dbmiet_art.h"
#include "platform/dataserver/serverobserver.h"
#include "platform/gui/form_page.h"

class DataWindow;
class MyDib;
class QLabel;
class QPushButton;

class TABMIETARTIKELEDIT1 : public platform::gui::FormPage, private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    TABMIETARTIKELEDIT1(DataWindow& owner, dbMiet_Art& articles);
    ~TABMIETARTIKELEDIT1() override;

    // Shows the picture state of the current record: picture, name, warning and buttons.
    void EXPOSE();
    // Loads the picture of that stored name from the pictures folder, scaled to the area.
    void BILDANZEIGE(const QString& name);

    void PSHIMPORTBMP();
    void PSHDELBMP();
    void PSHGROSSBILD();

    MyDib* picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;
    QString storedName();

    DataWindow& m_owner;
    dbMiet_Art& m_articles;
    MyDib* m_picture;
    QLabel* m_name;
    QLabel* m_warning;
    QPushButton* m_delete;
    QPushButton* m_enlarge;
};
