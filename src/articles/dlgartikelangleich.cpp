/*
 * Runs the price change dialog: two switches choose the range and the operation, and the typed
 * input decides whether the calculation may start. Check list and price change share one path
 * through PSHRECHNE, which opens the run, scopes its table in select() and then either previews or
 * asks and writes. Both therefore work on the same selection. The table is held from the opening
 * until PSHRECHNE returns, also while the preview or the question is on the screen.
 */
#include "articles/dlgartikelangleich.h"

#include "articles/article_bulk_run.h"
#include "articles/number_input.h"
#include "platform/dbf/table.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/codepage.h"
#include "util/runden.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;
using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The highest character of the table's code page: an upper bound padded with it takes in every
// longer article number that begins with the bound.
QChar highestCharacter(dbMiet_Art& articles)
{
    const platform::dbf::Table* table = articles.server().table();
    const auto codePage = table ? table->header().textCodePage() : platform::runtime::CodePage::Cp850;
    // The byte 0xFF is turned into text through the table's own code page, as the character that
    // stands for it differs between code pages.
    return QString::fromStdString(platform::runtime::toUtf8("\xFF", codePage)).front();
}

} // namespace

DLGARTIKELANGLEICH::DLGARTIKELANGLEICH(QWidget* owner)
    : DLGARTIKELANGLEICH_VO(owner)
{
    addCommands<DLGARTIKELANGLEICH>({{"PSHTEILAUSWAHL", &DLGARTIKELANGLEICH::PSHTEILAUSWAHL},
                                     {"PSHMULDIF", &DLGARTIKELANGLEICH::PSHMULDIF},
                                     {"PSHAUSWAHL", &DLGARTIKELANGLEICH::PSHAUSWAHL},
                                     {"PSHAUSWAHL1", &DLGARTIKELANGLEICH::PSHAUSWAHL1},
                                     {"PSHABBRUCH", &DLGARTIKELANGLEICH::PSHABBRUCH}});
    // Bound through a lambda because PSHRECHNE has a parameter, unlike the methods in the list
    // above; the button thus gets the default, the price change.
    addCommand(QStringLiteral("PSHRECHNE"), [this] { PSHRECHNE(); });
    control<FieldEdit>(QStringLiteral("SLEKURS"))->setNumber(13, 6);
    for (const char* bound : {"SLEVON", "SLEBIS"})
        control<FieldEdit>(QString::fromLatin1(bound))->setFieldWidth(10);
    // Called for its switching effect: m_partial goes from false to true, so the dialog opens in
    // partial selection and the button offers "Vollauswahl".
    PSHTEILAUSWAHL();
    // Set to true so that the switch in the next call turns it to false; the dialog starts with
    // multiplying.
    m_divide = true;
    PSHMULDIF();
    control<QRadioButton>(QStringLiteral("RDBPOSALLE"))->setChecked(true);
    control<QPushButton>(QStringLiteral("PSHRECHNE"))->setEnabled(false);
    setHelpTopic(QStringLiteral("Artikelpreisangleich"));
    for (const char* edit : {"SLEKURS", "SLEVON", "SLEBIS"})
        connect(control<FieldEdit>(QString::fromLatin1(edit)), &QLineEdit::textChanged, this,
                &DLGARTIKELANGLEICH::followInput);
    // Until here followInput() returns at once, also when PSHTEILAUSWAHL calls it above, which is
    // why the button was disabled by hand.
    m_ready = true;
}

double DLGARTIKELANGLEICH::factor() const
{
    // The same 13 and 6 as in the constructor's setNumber; both places have to change together.
    return numberInput(control<FieldEdit>(QStringLiteral("SLEKURS"))->text(), 13, 6);
}

bool DLGARTIKELANGLEICH::skipNoDiscount() const
{
    return m_partial ? control<QCheckBox>(QStringLiteral("CHKTEILOHNERABATT"))->isChecked()
                     : control<QRadioButton>(QStringLiteral("RDBPOSOHNE"))->isChecked();
}

void DLGARTIKELANGLEICH::followInput()
{
    if (!m_ready)
        return;
    const bool bounds = !control<FieldEdit>(QStringLiteral("SLEVON"))->text().isEmpty()
                        && !control<FieldEdit>(QStringLiteral("SLEBIS"))->text().isEmpty();
    // The factor has to be above 0 in both selections, which also keeps a division by 0 out of the
    // price change.
    control<QPushButton>(QStringLiteral("PSHRECHNE"))->setEnabled(factor() > 0 && (!m_partial || bounds));
}

void DLGARTIKELANGLEICH::PSHTEILAUSWAHL()
{
    m_partial = !m_partial;
    for (const char* name : {"SLEVON", "SLEBIS", "PSHAUSWAHL", "CHKTEILOHNERABATT"})
        control<QWidget>(QString::fromLatin1(name))->setEnabled(m_partial);
    for (const char* name : {"RDBPOSALLE", "RDBPOSOHNE"})
        control<QWidget>(QString::fromLatin1(name))->setEnabled(!m_partial);
    control<QPushButton>(QStringLiteral("PSHTEILAUSWAHL"))
        ->setText(m_partial ? QStringLiteral("Vollauswahl") : QStringLiteral("Teilauswahl"));
    followInput();
}

void DLGARTIKELANGLEICH::PSHMULDIF()
{
    m_divide = !m_divide;
    control<QPushButton>(QStringLiteral("PSHMULDIF"))
        ->setText(m_divide ? QStringLiteral("dividieren") : QStringLiteral("Multiplizieren"));
}

void DLGARTIKELANGLEICH::PSHAUSWAHL()
{
    // The factor is not asked for, since the check list does not use it.
    if (!control<FieldEdit>(QStringLiteral("SLEVON"))->text().isEmpty()
        && !control<FieldEdit>(QStringLiteral("SLEBIS"))->text().isEmpty())
        PSHRECHNE(true);
}

void DLGARTIKELANGLEICH::PSHAUSWAHL1()
{
    if (factor() > 0)
        PSHRECHNE(true);
}

CheckListVariables DLGARTIKELANGLEICH::select(dbMiet_Art& articles) const
{
    CheckListVariables selection{{}, {}, skipNoDiscount()};
    if (m_partial) {
        // Both bounds are brought to the full field width, longer input being cut. With a width of
        // 5 and "47" typed in both fields, the lower bound is "47" and three blanks, the upper one
        // "47" and three highest characters, so 47, 471 and 47999 all lie inside.
        const int width = articles.FIELDLEN(QStringLiteral("A_ART_NR"));
        const QString key = articles.OrderKey();
        const QString lower = control<FieldEdit>(QStringLiteral("SLEVON"))->text().leftJustified(width, QLatin1Char(' '), true);
        const QString upper =
            control<FieldEdit>(QStringLiteral("SLEBIS"))->text().leftJustified(width, highestCharacter(articles), true);
        // The order's own key expression is applied to the padded bounds, so that they have the
        // form of the index keys they are compared with.
        selection.lower = articles.EvaluateString(key, lower).toText();
        selection.upper = articles.EvaluateString(key, upper).toText();
        articles.ORDERSCOPE(ScopeEnd::Top, FieldValue(selection.lower));
        articles.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(selection.upper));
    }
    // Comes after the scope, so that the first record is the first of the range. In full selection
    // no scope is set and both bounds stay empty.
    articles.GoTop();
    return selection;
}

void DLGARTIKELANGLEICH::PSHRECHNE(bool checkList)
{
    // The method can be called without the button, so the button's state is tested here as well. A
    // check list passes regardless of it.
    if (!checkList && !control<QPushButton>(QStringLiteral("PSHRECHNE"))->isEnabled())
        return;
    ArticleBulkRun run(this);
    if (!run.opened())
        return;
    const CheckListVariables selection = select(run.articles());
    if (checkList) {
        printArticleCheckList(this, run.articles(), selection);
        return;
    }
    if (platform::gui::questionBox(QStringLiteral("NEUBERECHNEN !"), QStringLiteral("Möchten Sie wirklich NEUBERECHNEN?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    // Factor and operation are copied before the walk, so the same values apply to every record
    // even though events are handled in between.
    const double by = factor();
    const bool divide = m_divide;
    // The price is not part of the article-number order, so writing it does not move a record
    // within the walk.
    run.change({QStringLiteral("Positionen änden."), 1, 1}, QStringLiteral("A_PREIS"),
               [by, divide, skip = selection.skipNoDiscount](dbMiet_Art& articles) -> std::optional<FieldValue> {
                   if (skip && articles.noDiscount().value())
                       return std::nullopt;
                   const double price = articles.A_PREIS.value();
                   // Dividing 19.99 by 1.95583 gives 10.2207, stored as 10.22.
                   return FieldValue(RUNDEN(divide ? price / by : price * by, 2));
               });
}

void DLGARTIKELANGLEICH::PSHABBRUCH()
{
    reject();
}
