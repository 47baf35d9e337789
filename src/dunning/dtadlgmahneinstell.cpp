/*
 * Builds the dunning settings window over one dbM_Frist table that the list page and the four form
 * pages share, so all of them work on the same current level. The constructor fixes the page
 * order, list at 0 and basic data at 1, and PSHVORLAGE relies on that index. SAVEWIN runs before a
 * picked tone is written, because both go to the same record.
 */
#include "dunning/dtadlgmahneinstell.h"

#include "db/settings/dbm_frist.h"
#include "dunning/dtadlgmahneinstell_vo.h"
#include "dunning/home_currency.h"
#include "dunning/tone_pick.h"
#include "platform/gui/form_page.h"
#include "shell/form_colors.h"
#include "shell/record_writer.h"
#include "util/kiv.h"

using platform::gui::FormPage;

DTADLGMAHNEINSTELL::DTADLGMAHNEINSTELL(QWidget* owner)
    : DataDialog(DTADLGMAHNEINSTELL_VO::spec(), owner, std::make_unique<dbM_Frist>())
{
    setWindowIcon(Kiv());
    table()->GoTop();
    addPage(QStringLiteral("TABMAHNTABELLE"), QStringLiteral("Tabelle"),
            new TablePage(TABMAHNTABELLE_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                          TABMAHNTABELLE_VO::columns()));
    auto* basics = new FormPage(TABMAHNGRUNDDATEN_VO::spec(), *this, &table()->server());
    addPage(QStringLiteral("TABMAHNGRUNDDATEN"), QStringLiteral("Grunddaten"), basics);
    // The pairs hold references, not copies, which works because each spec is a function-local
    // static that outlives the loop.
    const std::pair<const char*, const platform::gui::FormSpec&> tones[] = {
        {"freundlich", TABMAHNFREUNDLICH_VO::spec()},
        {"normal", TABMAHNNORMAL_VO::spec()},
        {"energisch", TABMAHNENERGISCH_VO::spec()},
    };
    for (const auto& [label, spec] : tones) {
        auto* page = new FormPage(spec, *this, &table()->server());
        FormColors::setText(page->control<QWidget>(QStringLiteral("SC_PLATZHALTER")), QColor(255, 0, 0));
        // The page name is derived from the spec, so "TabMahnFreundlich" is registered as
        // "TABMAHNFREUNDLICH".
        addPage(spec.name.toUpper(), QString::fromLatin1(label), page);
    }
    dunning::showHomeCurrency(*basics, {"W1"});
    addCommands<DTADLGMAHNEINSTELL>({{"PSHVORLAGE", &DTADLGMAHNEINSTELL::PSHVORLAGE},
                                     {"PSHABBRUCH", &DTADLGMAHNEINSTELL::PSHABBRUCH}});
    setHelpTopic(QStringLiteral("Mahntexte"));
    // What was typed on a page is stored when another page is selected.
    connect(pages(), &platform::gui::TabPages::selectedChanged, this, [this] { SAVEWIN(); });
}

void DTADLGMAHNEINSTELL::PSHVORLAGE()
{
    SAVEWIN();
    const QString tone = dunning::pickTone(this);
    // An empty tone means the pick was cancelled, and at end of file there is no level to write
    // to; the basic data page is selected in either case.
    if (!tone.isEmpty() && !table()->EoF())
        RecordWriter(*table()).write(QStringLiteral("VORLAGE"), tone);
    pages()->select(QStringLiteral("TABMAHNGRUNDDATEN"));
    pages()->page(1)->setFocus();
}

void DTADLGMAHNEINSTELL::PSHABBRUCH()
{
    // Accepts the dialog although the name speaks of cancelling, so edits are not discarded.
    accept();
}
