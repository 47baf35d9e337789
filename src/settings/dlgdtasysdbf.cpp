/*
 * Carries out the settings dialog's commands against the shared record. Counters and defaults go
 * out one field at a time through RecordWriter, after a choice or an input that may take any
 * length of time. The four folder buttons meet in DATEIPFAD, which runs its checks before it
 * touches the record. The file-name templates take another path: TABPFAD_PDF holds them in its
 * editors, and SAVECHANGES collects, checks and writes them when the dialog is about to close.
 */
#include "settings/dlgdtasysdbf.h"

#include "db/base/settingscounters.h"
#include "dunning/mahnabfrage.h"
#include "platform/gui/message_service.h"
#include "print/pdf_name_editors.h"
#include "settings/check_pdf_pfade.h"
#include "settings/dlgberechne_warnung.h"
#include "settings/tabgrunddaten.h"
#include "settings/tabpfad_pdf.h"
#include "shell/record_refresh.h"
#include "shell/record_writer.h"
#include "util/dlgauswahl.h"
#include "util/dlgstring.h"
#include "util/filldlg.h"
#include "util/getsysdbf.h"
#include "util/rate_text.h"

#include <QFileInfo>

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;

namespace {

// The entry the user picks from `list`; empty when cancelled.
QString pick(QWidget* owner, const PickList& list, const QString& caption)
{
    dlgauswahl dialog(owner);
    dialog.sort(true);
    dialog.Fuell(list);
    dialog.setWindowTitle(caption);
    dialog.Show();
    return dialog.rueck();
}

} // namespace

// EXPOSE may store a conversion mode, so merely opening the dialog can write to the record.
// showTemplates also sets the texts that SAVECHANGES later compares against.
DLGDTASYSDBF::DLGDTASYSDBF(WINSHELL* owner)
    : DLGDTASYSDBF_VO(owner)
{
    // The keys are control names from the page tables, so a button renamed there must be renamed
    // here. PSHWECHSEL is absent because TABGRUNDDATEN registers it itself.
    addCommands<DLGDTASYSDBF>({{"PSHRECHNO", &DLGDTASYSDBF::PSHRECHNO},
                               {"PSHLIEFER", &DLGDTASYSDBF::PSHLIEFER},
                               {"PSHMWST", &DLGDTASYSDBF::PSHMWST},
                               {"PSHEINHEIT", &DLGDTASYSDBF::PSHEINHEIT},
                               {"PSHWARNUNG", &DLGDTASYSDBF::PSHWARNUNG},
                               {"PSHMAHNSTART", &DLGDTASYSDBF::PSHMAHNSTART},
                               {"PSHPDFANGEBOTSPFAD", &DLGDTASYSDBF::PSHPDFANGEBOTSPFAD},
                               {"PSHPDFBESTAETIGUNGSPFAD", &DLGDTASYSDBF::PSHPDFBESTAETIGUNGSPFAD},
                               {"PSHPDFLIEFERSCHEINPFAD", &DLGDTASYSDBF::PSHPDFLIEFERSCHEINPFAD},
                               {"PSHPDFZEZEDAZOSPFAD", &DLGDTASYSDBF::PSHPDFZEZEDAZOSPFAD},
                               {"PSHBESTAETIGUNG", &DLGDTASYSDBF::PSHBESTAETIGUNG}});
    setHelpTopic(QStringLiteral("SystemGrundwerte"));
    PSHNEU();
    grunddaten().EXPOSE();
    grunddaten().setFocus();
    pfadPdf().showTemplates();
}

void DLGDTASYSDBF::editCounter(const QString& field, const QString& caption, const QString& label)
{
    // Without this the input would offer the counter as the dialog last loaded it.
    RecordRefresh::reread(sysdbf());
    const QString stored = sysdbf().FIELDGET(field).toText().trimmed();
    dlgString input(this);
    input.Laenge(10);
    // Going through a number drops the leading zeros that the stored form carries.
    input.Vorgabe(QString::number(SettingsCounters::textCounterValue(stored)));
    input.Maske(QStringLiteral("999999999"));
    input.Caption(caption);
    input.txt(label);
    input.Show();
    const QString entered = input.rueck().trimmed();
    // A cancelled input keeps the counter as it stands under the lock, which another station may
    // have moved on while the input was open; it is only brought to its nine digits.
    RecordWriter(sysdbf()).update(field, [&entered](const FieldValue& now) {
        // Pads on the left, so 4711 becomes 000004711. A blank counter left as it is by a
        // cancelled input becomes nine zeros.
        return FieldValue((entered.isEmpty() ? now.toText().trimmed() : entered).rightJustified(9, QLatin1Char('0')));
    });
}

void DLGDTASYSDBF::PSHRECHNO()
{
    editCounter(QStringLiteral("S_STR1"), QStringLiteral("Rechnung"), QStringLiteral("Rechnungsnummer: "));
}

void DLGDTASYSDBF::PSHLIEFER()
{
    editCounter(QStringLiteral("S_LIEFER"), QStringLiteral("Lieferschein"), QStringLiteral("Lieferscheinnr.: "));
}

void DLGDTASYSDBF::PSHMWST()
{
    const QString chosen = pick(this, FILLDLG().MWST(), QStringLiteral(" M W S T "));
    // Cancelled: the rate stays as stored, whatever another station chose meanwhile, and is shown.
    if (chosen.isEmpty())
        RecordRefresh::reread(sysdbf());
    else
        RecordWriter(sysdbf()).write(QStringLiteral("S_N3"), rateOfText(chosen));
    grunddaten().setFocus();
}

void DLGDTASYSDBF::PSHEINHEIT()
{
    const QString chosen = pick(this, FILLDLG().EINHEIT(), QStringLiteral(" E I N H E I T  "));
    // An entry that reads ### is treated like a cancelled pick and never becomes the default unit.
    if (!chosen.isEmpty() && chosen.trimmed() != QLatin1String("###"))
        RecordWriter(sysdbf()).write(QStringLiteral("S_STR7"), chosen);
    grunddaten().setFocus();
}

void DLGDTASYSDBF::PSHWARNUNG()
{
    SAVEWIN();
    DLGBERECHNE_WARNUNG warnings(this);
    warnings.Show();
}

void DLGDTASYSDBF::PSHMAHNSTART()
{
    SAVEWIN();
    // Constructing the object is the whole run; nothing further is called on it.
    MAHNABFRAGE run(true);
}

// Each failed check returns before SAVEWIN, so a rejected folder leaves both the field and the
// record untouched.
void DLGDTASYSDBF::DATEIPFAD(const QString& field)
{
    const QString chosen = platform::gui::MessageService::current()
                               .chooseFile({platform::gui::ChooserMode::Folder, QStringLiteral("Verzeichnisse"), {}, {}})
                               .trimmed();
    if (chosen.isEmpty())
        return;
    if (CHECK_PDF_PFADE(this, QStringLiteral("Das Verzeichnis >") + chosen + QStringLiteral("< ist nicht vorhanden."), chosen)
            .isEmpty())
        return;
    if (!QFileInfo(chosen).isWritable()) {
        platform::gui::infoBox(QStringLiteral("Hinweis!"),
                               QStringLiteral("In das Verzeichnis >") + chosen + QStringLiteral("< kann nicht geschrieben werden."));
        return;
    }
    // A path of exactly the field's length still passes.
    if (chosen.size() > sysdbf().FIELDLEN(field)) {
        platform::gui::infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Der Pfad ist länger als %1 Zeichen.")
                                                               .arg(sysdbf().FIELDLEN(field)));
        return;
    }
    SAVEWIN();
    PUTSYSDBF(field, chosen);
    // Skip(0) stays on the same record; the notification then tells the server's listeners that a
    // field has changed, as the path was not typed into a control.
    sysdbf().Skip(0);
    sysdbf().server().notify(Notification::FieldChanged);
}

// Works in two passes, so one template that is too long keeps the others from being stored as
// well. With no changes it writes nothing and returns true.
bool DLGDTASYSDBF::SAVECHANGES()
{
    const std::vector<platform::gui::FieldChange> changed = pfadPdf().changedTemplates();
    for (const platform::gui::FieldChange& change : changed) {
        // The value already holds its line breaks as CR LF: ten characters, a break and ten more
        // count as 22.
        if (change.value.toText().size() <= TABPFAD_PDF::kTemplateWidth)
            continue;
        platform::gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der Dateiname darf höchstens %1 Zeichen lang "
                                                                          "sein, Zeilenumbrüche zählen zwei Zeichen.")
                                                               .arg(TABPFAD_PDF::kTemplateWidth));
        // The page comes to the front before the focus goes to the editor on it.
        pages()->select(QStringLiteral("TABPFAD_PDF"));
        for (const TABPFAD_PDF::Template& kind : TABPFAD_PDF::kTemplates)
            if (change.field == QLatin1String(kind.field))
                pfadPdf().editor(kind)->setFocus();
        return false;
    }
    for (const platform::gui::FieldChange& change : changed)
        RecordWriter(sysdbf()).write(change.field, change.value);
    return true;
}
