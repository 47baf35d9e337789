// The print-selection dialog: every print of a document or list goes through it. It lists the
// print definitions of the request's scope and runs the chosen one (PSHDRUCKEN): the special print
// the definition names first, then the report once, or once per document of the list the special
// print made. Besides it switches definitions between active and passive, switches their
// alternative report on and off, edits their page margins and marks the template print of a
// document kind.
//
// Shown mode (no document kind): a modeless child of the main window, open for any number of
// prints. Direct mode (a document kind such as "RECHNUNG"): never shown; the construction prints
// the template print of that kind and closes the dialog.
#pragma once

#include "platform/report/kit_report.h"
#include "platform/runtime/date.h"
#include "platform/runtime/value.h"
#include "print/dtadlgdruck_vo.h"
#include "print/print_definition.h"
#include "shell/child_registration.h"
#include "shell/print_request.h"
#include "shell/table_grid_source.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class WINSHELL;

class DTADLGDRUCK : public DTADLGDRUCK_VO {
    Q_OBJECT
public:
    // One document of a document list: the seek and while expressions that take the place of the
    // request's for one run, and the values of their "?" marks.
    struct SuchWert {
        QString seek;
        QString whileExpr;
        std::vector<platform::runtime::Value> parameters;
    };

    DTADLGDRUCK(WINSHELL* owner, const PrintRequest& request, const QString& kind = {});
    ~DTADLGDRUCK() override;

    // The special prints a print definition may name (D_DBF_NAME). Each answers whether the report
    // runs; the document prints ask for the print options and set the output flags.
    bool PRNTEST();
    bool R_VONBIS();
    bool RL_U_BEZ();
    bool RL_B_BEZ();
    bool RL_T_BEZ();
    bool B_UNI();
    bool A_UNI();
    bool L_UNI();
    bool R_UNI();

    // The print button: the current definition's special print, then its report runs.
    void PSHDRUCKEN();
    // One report run of the current definition with the current request and output flags.
    void DRUCKEN();
    // Stores the held margins into the current definition under its lock.
    void SAVE_RAND();
    void PSHENDE();
    void PSHOPTIONEN();
    void PSHSTATUSWECHSEL();
    void PSHVORLAGE();
    void LEERE_ALTE_VORLAGEN(const QString& kind);
    // The list: false the request's scope, true the request's area (full display).
    void SCOPE_ANZEIGE(bool full);
    static QString SCOPE_VOLLANZEIGE(const QString& key);
    void VORGABEVORBEREITUNG(const QString& kind);
    // A click on a button or check box, by the control's name.
    void BUTTONCLICK(const QString& control);
    void ALTERNATIVREPORT(const QString& word);
    void MENALTERNATIVREPORTEIN();
    void MENALTERNATIVREPORTAUS();
    // Copies the alternative report `source` from the alternative folder into the data folder as
    // `target`; false when there is no such folder or file, the user keeps an existing target, or
    // the copy fails.
    bool NEUENREOPRTHOLEN(const QString& target, const QString& source);
    void INITGRID();

    const PrintRequest& aDruckWerte() const { return m_request; }
    const std::vector<SuchWert>& aSuchWerte() const { return m_documents; }
    bool lVorschau() const { return m_vorschau; }
    bool lSetup() const { return m_setup; }
    bool lPDF() const { return m_pdf; }
    bool lDruckOK() const { return m_druckOK; }
    const Margins& heldMargins() const { return m_held; }
    const QString& cBereich() const { return m_bereich; }
    QMenu* contextMenu() const { return m_menu; }

    void done(int result) override;

private:
    // The print options of a document kind: false when the user cancelled them.
    bool optionsPrologue(const QString& kind);
    // Whether a record other than the current one names `file` as its report or alternative.
    bool reportInUse(const QString& file) const;

    QPointer<WINSHELL> m_shell;
    PrintRequest m_request;
    std::vector<SuchWert> m_documents;
    bool m_vorschau = false;
    bool m_setup = false;
    bool m_pdf = false;
    bool m_druckOK = true;
    bool m_outputMade = false;  // a run of the current print press printed or wrote its document
    std::optional<std::pair<QString, platform::runtime::Date>> m_stamped;  // an invoice R_UNI dated
    Margins m_held;
    // The printer of the dialog's prints: one chosen in the set-up stays for the prints after.
    platform::report::PtrDevice m_printer;
    QString m_bereich;
    std::unique_ptr<TableGridSource> m_source;
    QMenu* m_menu = nullptr;
    ChildRegistration m_registration;
};
