/*
 * Fills the four margin edits from the given values and, on "OK", reads them back, checks them and
 * keeps them as the dialog's answer. One table of edit names drives both directions, so its order
 * has to match the constructor's array and the indices the getters use. Every number is shown and
 * read with the same field specification.
 */
#include "print/dlgdruck.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "print/print_definition.h"

#include <QPushButton>

using platform::dataserver::FieldSpec;
using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::FieldText;

namespace {

// ORDER MARGINS: top, bottom, left, right.
constexpr std::array<const char*, 4> kEdits{"SLEO", "SLEU", "SLEL", "SLER"};

// The edits take a number of five characters with two decimals.
FieldSpec marginSpec()
{
    FieldSpec spec;
    spec.type = 'N';
    spec.length = 5;
    spec.decimals = 2;
    return spec;
}

} // namespace

DLGDRUCK::DLGDRUCK(QWidget* owner, double oben, double unten, double links, double rechts)
    : DLGDRUCK_VO(owner)
{
    bindCommands<DLGDRUCK>({{"PSHOK", &DLGDRUCK::PSHOK}, {"PSHABBRUCH", &DLGDRUCK::PSHABBRUCH}});
    control<QPushButton>(QStringLiteral("PSHOK"))->setDefault(true);
    const std::array<double, 4> given{oben, unten, links, rechts};
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        auto* edit = control<FieldEdit>(QString::fromLatin1(kEdits[i]));
        edit->setNumber(marginSpec().length, marginSpec().decimals);
        // Margins of a definition always fit the edit.
        static_cast<void>(edit->setValue(FieldText::show(FieldValue(given[i]), marginSpec())));
    }
}

void DLGDRUCK::PSHOK()
{
    std::array<double, 4> typed{};
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        auto* edit = control<FieldEdit>(QString::fromLatin1(kEdits[i]));
        const auto value = FieldText::read(edit->text(), marginSpec());
        // Text that yields no value counts as 0, which passes the range test below.
        typed[i] = value ? value->toNumber() : 0.0;
        // Five characters with two decimals leave room for 12.50, so the field width alone does
        // not keep a margin in range.
        if (typed[i] < 0 || typed[i] > Margins::kHighest) {
            platform::gui::infoBox(QStringLiteral("HINWEIS!"),
                                   QStringLiteral("Ein Rand kann 0,0 bis 9,9 cm breit sein."));
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    // Stored only once all four have passed: a refused attempt leaves the earlier results as they
    // were and the dialog open.
    m_results = typed;
    accept();
}

void DLGDRUCK::PSHABBRUCH()
{
    reject();
}
