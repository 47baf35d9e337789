// PDF files of the documents: the folder and the file name of one PDF print. The file-name template
// of the settings record holds placeholders ("Rechnung <<RURI_NR>> <<KUND_NAM>>") that become values
// of the printed document; the catalogue of the placeholders serves the name building and the
// template editors alike.
#pragma once

#include "shell/print_request.h"

#include <QString>
#include <QStringList>
#include <vector>

// One row of the catalogue: the editor's menu command that inserts the placeholder, the
// placeholder, and the kind word of the document it belongs to.
struct PlatzhalterZeile {
    const char* command;
    const char* placeholder;
    const char* kind;
};

// The whole catalogue of sixteen rows (the word "ALLES"), in its fixed order.
const std::vector<PlatzhalterZeile>& FUELLPLATZHALTER();
// The placeholder of a menu command ("menKundennummer" gives "<<KUND_NR>>"), the command compared
// without regard to case; empty for any other word.
QString FUELLPLATZHALTER(const QString& command);

class PLATZHALTER {
public:
    // The kind words of the four documents that can be written as PDF.
    static constexpr const char* kAngebot = "PDF_ANGEBOTSDRUCK";
    static constexpr const char* kBestaetigung = "PDF_BESTAETIGUNGSSDRUCK";
    static constexpr const char* kLieferschein = "PDF_LIEFERSCHEINDRUCK";
    static constexpr const char* kZezedazo = "PDF_RECHNUNGSDRUCK";

    // Checks the folder (a file can be written into it and removed), builds the file name from the
    // template with the values of the document the request names, and checks it. Every failure is
    // told in one box; a kind word that is none of the four gives no file and no box.
    PLATZHALTER(const QString& kind, const QString& folder, const QString& nameTemplate, const PrintRequest& request);

    // The full path of the PDF file to write; empty when none is to be written.
    const QString& PDFDATEI() const { return m_datei; }

    // The folder with its separator when a file can be written into it and deleted again; empty
    // otherwise. A folder written on Windows ("C:\PDF") is taken in native form.
    static QString CHECK_PFAD(const QString& folder);
    // A PDF folder setting as a folder of this station: a relative one ("PDF") lies in the data
    // folder, so that every station finds the same folder however it reaches the data.
    static QString folderOf(const QString& setting);
    // The placeholders of a kind, in catalogue order.
    static QStringList ARRAY_PLATZHALTER(const QString& kind);

private:
    using Builder = QString (*)(const QString& nameTemplate, const QString& number);

    void PDF_ANGEBOTSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number);
    void PDF_BESTAETIGUNGSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number);
    void PDF_LIEFERSCHEINDRUCK(const QString& folder, const QString& nameTemplate, const QString& number);
    void PDF_ZEZEDAZOSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number);
    // The steps the four share; an offer tells every failure with one text of its own.
    void make(const QString& folder, const QString& nameTemplate, const QString& number, Builder builder, bool offer);

    QString m_message;
    QString m_datei;
};
