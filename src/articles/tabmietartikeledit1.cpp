/*
 * Connects the article edit form to the article table and leaves the picture work to PictureArea.
 * Button commands pass straight through to it, and EXPOSE redraws the picture state after
 * construction, on showing and on table notifications.
 */
#include "articles/tabmietartikeledit1.h"

#include "articles/picked_field.h"
#include "articles/picture_area.h"
#include "articles/tabmietartikeledit1_vo.h"
#include "shell/data_window.h"
#include "shell/form_colors.h"

using platform::dataserver::Notification;

// The base class builds the controls from the spec first, so PictureArea can already receive them
// here. The save callback holds the window by reference, so the window has to outlive the page.
TABMIETARTIKELEDIT1::TABMIETARTIKELEDIT1(DataWindow& owner, dbMiet_Art& articles)
    : FormPage(TABMIETARTIKELEDIT1_VO::spec(), owner, &articles.server())
    , m_articles(articles)
    , m_pictures(std::make_unique<PictureArea>(PictureArea::Controls::of(controls()), articles,
                                               [&owner] { return owner.SAVEWIN(); }))
{
    addCommands<TABMIETARTIKELEDIT1>({{"PSHIMPORTBMP", &TABMIETARTIKELEDIT1::PSHIMPORTBMP},
                                      {"PSHDELBMP", &TABMIETARTIKELEDIT1::PSHDELBMP},
                                      {"PSHGROSSBILD", &TABMIETARTIKELEDIT1::PSHGROSSBILD}});
    markPickedField(control<QWidget>(QStringLiteral("A_MWST")));
    markPickedField(control<QWidget>(QStringLiteral("A_EINHEIT")));
    FormColors::setText(control<QWidget>(QStringLiteral("TXTVERZERRT")), Qt::red);
    m_articles.server().attach(this);
    EXPOSE();
}

TABMIETARTIKELEDIT1::~TABMIETARTIKELEDIT1()
{
    // The server keeps a pointer to this page from attach on; without this call it would notify a
    // destroyed object.
    m_articles.server().detach(this);
}

void TABMIETARTIKELEDIT1::EXPOSE()
{
    m_pictures->EXPOSE();
}

void TABMIETARTIKELEDIT1::PSHIMPORTBMP()
{
    m_pictures->PSHIMPORTBMP();
}

void TABMIETARTIKELEDIT1::PSHDELBMP()
{
    m_pictures->PSHDELBMP();
}

void TABMIETARTIKELEDIT1::PSHGROSSBILD()
{
    m_pictures->PSHGROSSBILD(this);
}

void TABMIETARTIKELEDIT1::showEvent(QShowEvent* event)
{
    FormPage::showEvent(event);
    // Catches up on record changes that serverNotified skipped while the page was hidden.
    EXPOSE();
}

void TABMIETARTIKELEDIT1::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    // A hidden page follows the record when it is shown again.
    if (what != Notification::OrderChanged && what != Notification::Closed && !isHidden())
        EXPOSE();
}
