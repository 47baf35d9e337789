// The data backup: the plain files of the data folder and of the pictures folder (and, for a
// complete backup, of the program folder) copied into the backup folder that the settings record
// keeps, straight or into a new folder named after date and time, each copy compared with its
// file. Other stations are kept out while it runs.
#pragma once

#include "admin/backup_environment.h"
#include "admin/ddlgdatensicherung_vo.h"

class DDLGDATENSICHERUNG : public DDLGDATENSICHERUNG_VO {
    Q_OBJECT
public:
    explicit DDLGDATENSICHERUNG(QWidget* owner);

    void SHOW() { runModal(); }
    void useEnvironment(BackupEnvironment environment) { m_environment = std::move(environment); }

    void PSHDATENORDNER();
    void PSHDATENSICHERUNG();
    void PSHHILFE();
    void PSHOK();

    // The checks before a backup: the backup folder exists and has room. False after saying why.
    bool CHECKPFADE(const QString& backup, const QString& data);
    // Makes the date-and-time folder in the backup folder; its path, or empty after saying so.
    QString ERZEUGE_DATUMSVERZEICHNISSE(const QString& backup);
    // Copies the data folder with the pictures folder, and for a complete backup the program
    // folder, into the target.
    bool DATEI_KOPIEREN(const QString& source, const QString& target);

private:
    // 1 straight into the backup folder, 2 into a date-and-time folder, 3 complete.
    int kind() const;
    // The pictures folder: inside the data folder it goes to the same place in the data folder's
    // copy `dataCopy`, elsewhere beside it into the target. True when there is none.
    bool copyPictures(const QString& source, const QString& target, const QString& dataCopy);

    int m_copiedFiles = 0;

    BackupEnvironment m_environment = BackupEnvironment::machine();
};
