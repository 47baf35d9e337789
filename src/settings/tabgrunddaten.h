// The settings dialog's page "Grunddaten": currencies, number counters, defaults, offer lifetime and
// the dunning switches, bound to the settings record. Its own command is the conversion toggle; the
// "?:" buttons and the others run the dialog's commands.
#pragma once

#include "db/base/dbsysdbf.h"
#include "platform/gui/form_page.h"

class TABGRUNDDATEN : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABGRUNDDATEN(platform::gui::CommandHost& owner, dbSYSdbf& settings);

    // Asks, then switches how the second currency is converted (S_STR8 "/" <-> "*") under the
    // record lock; the toggle names the conversion in force.
    void PSHWECHSEL();
    // Shows the conversion in force on the toggle: "DIVISION" for "/", "MULTIPLIKATION" for "*". A
    // blank or unknown mode (a new record) is stored as "/" under the record lock. Run once as the
    // page opens, never from painting, so a refused lock asks once.
    void EXPOSE();

private:
    void showMode(const QString& mode);

    dbSYSdbf& m_settings;
};
