// The print-definition manager: the print definitions of one program area in a grid, where the
// user switches a definition between active and passive, edits its description, marks it as the
// template print of a document kind, opens its report (or its alternative report) in the designer,
// and copies or deletes report copies.
#pragma once

#include "platform/dataserver/serverobserver.h"
#include "reportmanager/dtadlgmaske_vo.h"
#include "reportmanager/report_copies.h"
#include "shell/table_grid_source.h"

#include <QPointer>
#include <memory>

namespace reportmanager {

class WINSHELL;

class DTADLGDRUCKMASKE : public DTADLGMASKE_VO, private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    DTADLGDRUCKMASKE(WINSHELL* owner, const QString& scopeKey, const QString& areaWord, bool copies);
    ~DTADLGDRUCKMASKE() override;

    // True: only the area's definitions, and the area's caption; false: every definition.
    void FILTER(bool on);
    void INITGRID();
    // D_IST_NEU of the current record; the alternative button follows it.
    bool ISTALTERNATIV();
    void PSHSTATUS();
    void PSHEDIT();
    void PSHALTERNATIV();
    void CELLDOUBLECLICK();
    // Hands the report in effect with its designer parameters to the main window, then ends.
    void EDIT();
    void PSHVORLAGE();
    void LEERE_ALTE_VORLAGEN(const QString& kind);
    void PSHENDE();

    // Report copies.
    void KOPIERBUTTONANZEIGE();
    void COPYPRINTDBF_ICH_BIN_EIN_KOPIERBUTTON();
    void PSHCOPYREP();
    std::uint32_t COPYPRINTDBF();
    QString COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(const QString& source) const;
    QString COPYPRINTDBF_KOPIERE_DATEI(const QString& source, const QString& copy) const;
    void PSHDELETE();
    void COPYPRINTDBF_LOESCHE_DATEI();

    const QString& areaWord() const { return m_areaWord; }
    const QString& scopeKey() const { return m_scopeKey; }

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;
    bool hasRecord() const;
    void refreshGrid();

    QPointer<WINSHELL> m_shell;
    QString m_scopeKey;
    QString m_areaWord;
    bool m_copies = false;
    std::unique_ptr<TableGridSource> m_source;
};

} // namespace reportmanager
