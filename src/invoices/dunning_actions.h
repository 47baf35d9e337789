// The dunning group of the invoice register's edit page: the five letter buttons (reminder, letters
// 1 to 3, collection) enabled by the invoice's dunning dates, the letter of a level shown or
// printed through its fixed report, the booking of a dunning fee on the invoice, and the next due
// step in the status text. The dunning run itself writes the entries; this only reads them.
#pragma once

#include "db/documents/dbruriverw.h"
#include "dunning/dunning_letter.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform::gui {
class FormPage;
}

class DunningActions {
public:
    // `saveWin` writes what the user typed into the invoice before the fee dialog opens.
    DunningActions(QWidget& window, dbRURIVerw& invoices, platform::gui::FormPage& editPage,
                   std::function<bool()> saveWin);

    // Enables the letter buttons of the levels the invoice has reached and the fee button when it
    // has a dunning letter 1 to 3. True when it has a reminder or a dunning letter.
    bool MAHNBOTTENCHECK();
    // Shows or prints (RF_02) the letter of the level ("M0" .. "M3", "IK") of the invoice; once it is
    // printed or saved, its entry counts as printed when the review had not decided on it yet.
    void M_DRUCKEN(const QString& level, const QString& rechnum);
    // Books the dunning fee of the invoice after the fee dialog; nothing without a letter 1 to 3.
    void PSHMAHNBUCH();
    // The next due dunning step of the invoice into TXTMAHNSTATUS.
    void ZEIGE_NAECHSTES_MAHNDATUM();

    // The MAHN_ID of the invoice's first entry of the level, in entry order; empty when none.
    static QString letterId(const QString& rechnum, const QString& level);
    // The level text and fee of the invoice's last dunning letter 1 to 3, in entry order.
    struct LatestLetter {
        QString stufe;
        double mahngeb = 0;
    };
    static std::optional<LatestLetter> latestLetter(const QString& rechnum);

    // The letters' printer for the level's report, kept for every letter the window prints.
    dunning::DunningLetter& letter(const QString& level);

private:
    QString rechnum() const;
    // The letter of the entry went out: a new entry counts as printed in its review window.
    static void markPrinted(const QString& mahnId);

    QWidget& m_window;
    dbRURIVerw& m_invoices;
    platform::gui::FormPage& m_page;
    std::function<bool()> m_saveWin;
    dunning::DunningLetter m_letters{QStringLiteral("Mahn00.rpt")};
    dunning::DunningLetter m_collection{QStringLiteral("MahnIK.rpt")};
};
