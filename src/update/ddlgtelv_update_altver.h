// The data takeover: finds the data folder of an older installation and the version of its data,
// lets the user choose another folder and three exceptions, then has the update interpreter copy
// its files and take over its tables. Runs after the main window has closed; the program ends
// afterwards.
#pragma once

#include "update/ddlgtelv_update_altver_vo.h"
#include "update/update_owner.h"

#include <QStringList>

class DDLGTELV_UPDATE_ALTVER : public DDLGTELV_UPDATE_ALTVER_VO, public UpdateOwner {
    Q_OBJECT
public:
    explicit DDLGTELV_UPDATE_ALTVER(QWidget* owner);

    void SHOW() { runModal(); }

    // The accepted candidate (the old data folder, or the program folder it was found through), or
    // empty; enables OK accordingly and shows the version.
    QString VORGABEORDNER(const QString& chosen = {});
    // The data folder the program-info file names, or empty; erases the info file.
    QString CHECK_UPDATEVORBEREITUNGSPFAD(const QString& folder);
    // The folders the settings file suggests.
    QStringList _VORGABEVERZEICHNISSE() const;
    // Tests one candidate; on success stores the old data folder, version and program folder.
    bool GETALTVERSION(const QString& candidate);

    void PSHDATENORDNER();
    void PSHOK();
    void PSHABBRUCH();
    void PSHHILFE();

    void PGBRANGE(int steps) override;
    void PGBPOSITION(int step) override;
    void PGBADVANCE(int steps) override;
    // The interpreter's step captions go to the text line.
    void PGBCAPTION(const QString& caption) override { AKTUELLEDATEI(caption); }
    void AKTUELLEDATEI(const QString& text);

    QString oldDataFolder() const { return m_oldDataFolder; }
    QString oldDataVersion() const { return m_oldDataVersion; }
    QString oldProgramFolder() const { return m_oldProgramFolder; }

private:
    void takeOver();

    QString m_oldDataVersion;
    QString m_oldDataFolder;
    QString m_oldProgramFolder;
};

// The maintenance step after the message loop for the request "ALTDATEN": shows the takeover until it
// closes. Requires: every table closed, this station's slot given back.
void runTakeover();

// The start-up step before any table of the data folder (the global value DBF) is opened: a takeover
// that a crash stopped is put back, or finished when it was committing, and the user is told.
void recoverTakeover();
