/*
 * Replaces one VAT rate with another throughout the article table. Picking a rate fills one of the
 * two fields, and each change of their text runs followInput, which enables the exchange button
 * once both are filled. PSHAUSTAUSCH then opens the bulk run, asks for confirmation, reads both
 * rates and gives the run a function that decides article by article.
 */
#include "articles/dlgmwstartikel.h"

#include "articles/article_bulk_run.h"
#include "articles/list_pick.h"
#include "articles/picked_field.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "shell/winshell.h"
#include "util/filldlg.h"

#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

DLGMWSTARTIKEL::DLGMWSTARTIKEL(QWidget* owner)
    : DLGMWSTARTIKEL_VO(owner)
{
    addCommands<DLGMWSTARTIKEL>({{"PSHALT", &DLGMWSTARTIKEL::PSHALT},
                                 {"PSHNEU", &DLGMWSTARTIKEL::PSHNEU},
                                 {"PSHAUSTAUSCH", &DLGMWSTARTIKEL::PSHAUSTAUSCH},
                                 {"PSHLISTE", &DLGMWSTARTIKEL::PSHLISTE},
                                 {"PSHABBRUCH", &DLGMWSTARTIKEL::PSHABBRUCH}});
    for (const char* name : {"SLEALT", "SLENEU"}) {
        auto* rate = control<FieldEdit>(QString::fromLatin1(name));
        markPickedField(rate);
        connect(rate, &QLineEdit::textChanged, this, &DLGMWSTARTIKEL::followInput);
    }
    // The signals report only later changes, so the button's first state is set here; with both
    // fields empty it is disabled.
    followInput();
    setHelpTopic(QStringLiteral("Artikel-MwSt-Angleich"));
}

void DLGMWSTARTIKEL::followInput()
{
    control<QPushButton>(QStringLiteral("PSHAUSTAUSCH"))
        ->setEnabled(!control<FieldEdit>(QStringLiteral("SLEALT"))->text().isEmpty()
                     && !control<FieldEdit>(QStringLiteral("SLENEU"))->text().isEmpty());
}

// An empty result leaves the field as it was. Otherwise setText triggers followInput through
// textChanged.
void DLGMWSTARTIKEL::pickInto(const char* field)
{
    const QString picked = pickSorted(this, FILLDLG().MWST(), QStringLiteral(" M W S T "));
    if (!picked.isEmpty())
        control<FieldEdit>(QString::fromLatin1(field))->setText(picked);
}

void DLGMWSTARTIKEL::PSHALT()
{
    pickInto("SLEALT");
}

void DLGMWSTARTIKEL::PSHNEU()
{
    pickInto("SLENEU");
}

void DLGMWSTARTIKEL::PSHAUSTAUSCH()
{
    if (!control<QPushButton>(QStringLiteral("PSHAUSTAUSCH"))->isEnabled())
        return;
    // Opened before the question, so the user isn't asked to confirm an exchange that can't start.
    ArticleBulkRun run(this);
    if (!run.opened())
        return;
    if (platform::gui::questionBox(QStringLiteral("AUSTAUSCHEN !"), QStringLiteral("Möchten Sie wirklich die MwSt AUSTAUSCHEN?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    const double oldRate = rateOf(control<FieldEdit>(QStringLiteral("SLEALT"))->text());
    const double newRate = rateOf(control<FieldEdit>(QStringLiteral("SLENEU"))->text());
    run.change({QStringLiteral("MwSt änden."), 5, 5}, QStringLiteral("A_MWST"),
               [oldRate, newRate](dbMiet_Art& articles) -> std::optional<FieldValue> {
                   // The comparison is exact. With 16 as the old and 19 as the new rate, an
                   // article at 16 yields 19, while one at 7 yields no value.
                   if (articles.A_MWST.value() != oldRate)
                       return std::nullopt;
                   return FieldValue(newRate);
               });
}

void DLGMWSTARTIKEL::PSHLISTE()
{
    // The cast gives null when the parent isn't the main window, and the command then does
    // nothing.
    if (auto* shell = qobject_cast<WINSHELL*>(parentWidget()))
        shell->runCommand(QStringLiteral("MENMWST"));
}

void DLGMWSTARTIKEL::PSHABBRUCH()
{
    reject();
}
