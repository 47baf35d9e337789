// Screenshots of the dunning windows for the reviewer (TELV_TEST_ARTIFACTS): the three pages of the
// review of new entries and the five pages of the dunning settings. The test that runs them at
// 125 % adds "_125" to the names (TELV_SCREENSHOT_SUFFIX).
#include "dunning/dtadlgmahneinstell.h"
#include "dunning/dtadlgmahnneu.h"
#include "dunning_window_fixture.h"

#include <cstdlib>

using telv::test::DunningWindowFixture;

namespace {

class Screenshots : public DunningWindowFixture {
protected:
    static void save(QWidget& widget, const QString& name)
    {
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(artifact(file)));
    }
    template <class Dialog>
    static void pages(Dialog& dialog, const std::vector<const char*>& names)
    {
        dialog.show();
        for (std::size_t page = 0; page < names.size(); ++page) {
            dialog.pages()->select(static_cast<int>(page));
            save(dialog, QString::fromLatin1(names[page]));
        }
    }
};

} // namespace

TEST_F(Screenshots, ReviewAndSettings)
{
    writeEntries({{.id = "000000071", .invoice = "000000123", .level = "M0"},
                  {.id = "000000072", .invoice = "000000124", .level = "M1", .status = "wurde gedruckt"},
                  {.id = "000000073", .invoice = "000000124", .level = "M2", .status = "Später bearbeiten"}});
    DTADLGMAHNNEU review(m_shell.get());
    pages(review, {"mahnneu_1_tabelle", "mahnneu_2_grunddaten", "mahnneu_3_brieftext"});
    review.PSHOK();
    DTADLGMAHNEINSTELL settings(m_shell.get());
    pages(settings, {"mahneinstell_1_tabelle", "mahneinstell_2_grunddaten", "mahneinstell_3_freundlich",
                     "mahneinstell_4_normal", "mahneinstell_5_energisch"});
    settings.PSHABBRUCH();
}
