/*
 * Runs the window of the collection cases on top of DunningEntriesDialog, which gets the flag "Z"
 * and the report "MahnIK.rpt" and does the printing and status changes. The buttons only put a
 * status word on the current case. closingPass later turns those words into finished or deleted
 * entries, so until then a choice can be taken back with PSHMAHNRUECK.
 */
#include "dunning/dtadlgmahninkasso.h"

#include "db/settings/dbmahnung.h"
#include "dunning/dtadlgmahninkasso_vo.h"
#include "dunning/dunning_steps.h"
#include "dunning/home_currency.h"
#include "platform/gui/form_page.h"

namespace {

const QString kGedruckt = QString::fromUtf8(dunning::kInkassoGedruckt);
const QString kErledigt = QStringLiteral("erledigt");
const QString kGeloescht = QStringLiteral("gelöscht");

} // namespace

DTADLGMAHNINKASSO::DTADLGMAHNINKASSO(QWidget* owner)
    : DunningEntriesDialog(DTADLGMAHNINKASSO_VO::spec(), owner, QStringLiteral("Z"), QStringLiteral("MahnIK.rpt"))
{
    addPage(QStringLiteral("TABMAHNINKASSOTABELLE"), QStringLiteral("Tabelle"),
            new TablePage(TABMAHNINKASSOTABELLE_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                          TABMAHNINKASSOTABELLE_VO::columns()));
    auto* edit = new platform::gui::FormPage(TABMAHNINKASSOEDIT_VO::spec(), *this, &table()->server());
    addPage(QStringLiteral("TABMAHNINKASSOEDIT"), QStringLiteral("Grunddaten "), edit);
    // The names must match the read-only currency fields of the edit form, one beside each amount.
    dunning::showHomeCurrency(*edit, {"W1", "W2", "W3"});
    addCommands<DTADLGMAHNINKASSO>({{"PSHDRUCKEN", &DTADLGMAHNINKASSO::PSHDRUCKEN},
                                    {"PSHERLEDIGT", &DTADLGMAHNINKASSO::PSHERLEDIGT},
                                    {"PSHLOESCHEN", &DTADLGMAHNINKASSO::PSHLOESCHEN},
                                    {"PSHMAHNRUECK", &DTADLGMAHNINKASSO::PSHMAHNRUECK}});
    setHelpTopic(QStringLiteral("Inkassoeingaenge"));
    // Comes last, when the pages and commands exist, and from this constructor, because a virtual
    // call made while the base is being constructed would not reach followPage here.
    follow();
}

DTADLGMAHNINKASSO::~DTADLGMAHNINKASSO()
{
    // Has to happen in this destructor: once the base destructor runs, the closingPass override of
    // this class can no longer be reached.
    settleOnce();
}

void DTADLGMAHNINKASSO::followPage(int index)
{
    // The status buttons act from the list only. PSHDRUCKEN is not among them and stays usable on
    // the edit page, which is why it saves the window before printing.
    enable({"PSHERLEDIGT", "PSHLOESCHEN", "PSHMAHNRUECK"}, index == 0);
    if (index != 0)
        pages()->page(index)->setFocus();
}

void DTADLGMAHNINKASSO::PSHDRUCKEN()
{
    SAVEWIN();
    printLetter(kGedruckt);
}

void DTADLGMAHNINKASSO::PSHERLEDIGT()
{
    setStatus(kErledigt);
}

void DTADLGMAHNINKASSO::PSHLOESCHEN()
{
    confirmStatus(QStringLiteral("Inkassoeintrag LÖSCHEN"),
                  QStringLiteral("Möchten Sie wirklich den Eintrag mit der Ruri.-Nr.: ") + text("RECHNR").trimmed()
                      + QStringLiteral(" aus dem Inkassoverfahren löschen?"),
                  kGeloescht);
}

void DTADLGMAHNINKASSO::PSHMAHNRUECK()
{
    resetStatus({kErledigt, kGedruckt, kGeloescht});
}

void DTADLGMAHNINKASSO::closingPass()
{
    // Record numbers are collected first and settled after the scan, since settling changes or
    // deletes the records being walked. Cases with a blank or printed status land in neither list
    // and stay open.
    std::vector<std::uint32_t> finish;
    std::vector<std::uint32_t> remove;
    scan([&](dbMahnung& entry) {
        const QString word = status();
        if (word == kErledigt)
            finish.push_back(entry.RECNO());
        else if (word == kGeloescht)
            remove.push_back(entry.RECNO());
    });
    settle(finish, QStringLiteral("E"), remove);
}
