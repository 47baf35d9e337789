// The print options of a document kind: which parts the printed document shows (stored for every
// workstation as nine "1"/"0" characters in the kind's field of the header and footer record,
// where the document's report reads them) and where this one print goes.
//
// Kinds: "RECHNUNG" invoices, "ANGEBOT" offers, "Bestaetigung" order confirmations,
// "LIEFERSCHEIN" delivery notes, "MAHN" dunning letters (which share the invoice options and keep
// their preview choice in RF_02). Any other kind ends the dialog before it is shown.
#pragma once

#include "db/settings/dbkopf_fus.h"
#include "shell/dlgrech_uni_vo.h"

#include <QCheckBox>
#include <QRadioButton>

class DLGRECH_UNI : public DLGRECH_UNI_VO {
    Q_OBJECT
public:
    // The document prints give their preview choice as the preset and allow PDF files; the dunning
    // windows give only their kind.
    DLGRECH_UNI(QWidget* owner, const QString& kind, bool preview = false, bool pdfAllowed = false);

    int Show() { return runModal(); }

    // OK was pressed.
    bool RUECK() const { return m_rueck; }
    bool VORSCHAU() const { return radio("RDBVORSCHAU")->isChecked(); }
    bool PDF() const { return radio("RDBPDF")->isChecked(); }
    bool DRUCKEN() const { return radio("RDBDRUCKEN")->isChecked(); }

    void PSHOK();
    void PSHABBRUCH();

private:
    QRadioButton* radio(const char* name) const { return control<QRadioButton>(QString::fromLatin1(name)); }
    db::KopfFusOptions::Flags shown() const;
    // The options and, for dunning letters, the preview choice into the record, under its lock.
    void store(const db::KopfFusOptions::Flags& options, bool preview);

    QString m_kind;
    dbKopf_Fus m_kopfFus;
    db::KopfFusOptions::Flags m_loaded{};
    bool m_storedPreview = false;
    bool m_rueck = false;
};
