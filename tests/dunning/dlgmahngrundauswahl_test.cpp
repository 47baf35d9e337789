/*
 * Opens the dunning choice from the main window's menu and checks what each way of leaving it
 * leads to: the review dialog, a further collection window or nothing. The reaction to a dialog is
 * registered with m_messages before the menu action is triggered, and verify() is called after it.
 * Collection windows stay open from one row to the next, so the rows depend on their order.
 */
#include "dunning/dlgmahngrundauswahl.h"
#include "dunning_window_fixture.h"

#include "dunning/dtadlgmahninkasso.h"
#include "dunning/dtadlgmahnneu.h"

#include <QAction>

using telv::test::DunningWindowFixture;

namespace {

class DunningChoice : public DunningWindowFixture {
protected:
    // findChildren also returns windows that are hidden, so only the visible ones count as open.
    std::vector<DTADLGMAHNINKASSO*> openCases() const
    {
        std::vector<DTADLGMAHNINKASSO*> open;
        for (DTADLGMAHNINKASSO* window : m_shell->findChildren<DTADLGMAHNINKASSO*>())
            if (window->isVisible())
                open.push_back(window);
        return open;
    }
};

} // namespace

TEST_F(DunningChoice, TheChoiceOpensTheReviewTheCasesOrNothing)
{
    // cases is the running total of open collection windows, not the number a row adds: the two
    // collection rows take it from 0 to 1 and 2, and the last rows must leave it at 2.
    struct Case {
        const char* name;
        std::function<void(DLGMAHNGRUNDAUSWAHL&)> press;
        std::uint32_t wahl;
        bool review;
        std::size_t cases;
    };
    const std::vector<Case> cases{
        {"review", [](DLGMAHNGRUNDAUSWAHL& d) { d.PSHNEU(); }, 1, true, 0},
        {"collection", [](DLGMAHNGRUNDAUSWAHL& d) { d.PSHINKASSO(); }, 2, false, 1},
        {"collection again", [](DLGMAHNGRUNDAUSWAHL& d) { d.PSHINKASSO(); }, 2, false, 2},
        {"closed", [](DLGMAHNGRUNDAUSWAHL& d) { d.PSHABBRUCH(); }, 0, false, 2},
        {"title bar", [](DLGMAHNGRUNDAUSWAHL& d) { d.close(); }, 0, false, 2},
    };
    for (const Case& c : cases) {
        // None of the rows expects 99, so a handler that did not run shows as a wrong choice.
        std::uint32_t wahl = 99;
        m_messages.expectDialog<DLGMAHNGRUNDAUSWAHL>(QStringLiteral("dlgMahngrudauswahl_VO"),
                                                     [&](DLGMAHNGRUNDAUSWAHL& d) {
                                                         EXPECT_EQ(d.windowTitle(), QStringLiteral("Mahnverwaltung"));
                                                         EXPECT_EQ(d.WAHL(), 0u);
                                                         c.press(d);
                                                         // Read inside the handler, while the dialog is still
                                                         // there to be asked.
                                                         wahl = d.WAHL();
                                                     });
        // The review opens within the same trigger() call, so its handler has to be registered
        // before that call too.
        if (c.review)
            m_messages.expectDialog<DTADLGMAHNNEU>(QStringLiteral("dtadlgMahnNeu_VO"), [](DTADLGMAHNNEU& d) { d.PSHOK(); });
        m_shell->menu().actions(QStringLiteral("MAHNVERWALTUNG")).front()->trigger();
        m_messages.verify();
        EXPECT_EQ(wahl, c.wahl) << c.name;
        const auto open = openCases();
        ASSERT_EQ(open.size(), c.cases) << c.name;
        for (DTADLGMAHNINKASSO* window : open)
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Mahnwesen - Inkassoanzeige"));
    }
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGMAHNINKASSO")), 0) << "not a registered child";
    // The windows outlive the loop and are closed here, before the fixture takes the main window
    // down.
    for (DTADLGMAHNINKASSO* window : openCases())
        window->close();
}
