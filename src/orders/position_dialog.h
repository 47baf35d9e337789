// The dialog of one position of a document, shared by the order position dialog DTADLGAUFPOS and
// the invoice position editor: a data dialog over a table object of its own of the kind's
// positions, its edits bound to the fields of their names. The record is fixed when the dialog
// opens; every button writes its result at once under the record's lock, and closing writes what
// the user typed. The caller recomputes the document's totals when the dialog has closed.
//
// Modes: "" edits the position of record `recno`; "LEER" appends an empty position to the
// document (quantity 1, the default VAT rate and unit of the settings, the next position number)
// and edits it; "FRISCHE" writes record `recno` once more and closes before it is shown. When the
// record cannot be reached or appended the dialog closes before it is shown.
//
// Buttons: "&+%" the markup on the purchase price gives the sales price; the gross-price helper
// (DLGBRUTTO) gives the sales price from a gross one; the unit and the VAT rate come from their
// pick lists; the picture is imported, removed and shown at full size (PictureArea).
//
// The invoice position editor is the same dialog over the invoice positions:
//   class DTADLGRECHART_EDIT : public PositionDialog {
//       DTADLGRECHART_EDIT(QWidget* owner, std::uint32_t recno, const QString& rechNr, const QString& modus)
//           : PositionDialog(DTADLGRECHART_EDIT_VO::spec(), owner, PositionKind::invoice(), recno, rechNr, modus) {}
//   };
#pragma once

#include "documents/position_kind.h"
#include "shell/data_dialog.h"

#include <memory>

class PictureArea;

class PositionDialog : public DataDialog {
    Q_OBJECT
public:
    ~PositionDialog() override;

    const PositionKind& kind() const { return m_kind; }
    // The record number of the position the dialog is on; 0 when it is on none.
    std::uint32_t SATZNUMMER() const;

    void PSHENDE();
    void PSHAUF();
    void PSHBRUTTO();
    void PSHEINHEIT();
    void PSHMWST();
    void PSHIMPORTBMP();
    void PSHDELBMP();
    void PSHGROSSBILD();
    // Brings the picture area up to date.
    void EXPOSE();

protected:
    PositionDialog(const platform::gui::FormSpec& spec, QWidget* owner, const PositionKind& kind, std::uint32_t recno,
                   const QString& document, const QString& modus);

    void showEvent(QShowEvent* event) override;

private:
    struct Defaults {
        double mwst = 0;
        QString einheit;
        double aufschlag = 0;
    };
    static Defaults readDefaults();
    void openEmpty(const QString& document, const Defaults& defaults);
    void refresh(std::uint32_t recno);
    double numberField(const char* field);
    // The markup field: its number, shown again with three decimals.
    double takeMarkup();

    const PositionKind& m_kind;
    std::unique_ptr<PictureArea> m_pictures;
};
