/*
 * Lets the user reorder, show, hide and rename the columns of one window's grid. The rows live in
 * an in-memory editing table that FELDANZEIGE_BROWSER fills from a stored or built-in layout and
 * that the grid displays. The move buttons and the grid change only this table; the stored layout
 * is written in PSHOK after a Yes. Each refill is followed by showLayout(), which restores order,
 * position and display.
 */
#include "shell/dlgbrower_edit.h"

#include "platform/gui/grid_array_server.h"
#include "platform/gui/message_service.h"
#include "shell/standardgrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using platform::gui::GridArrayServer;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// These two texts double as the state of the mode button: PSHWECHSELMODUS compares its caption
// with them. The first must stay equal to the caption in the form's row, or the first click would
// switch nothing.
const QString kToGeneral = QStringLiteral("Zum Allgemein-Modus wechseln");
const QString kToUser = QStringLiteral("Zum User-Modus wechseln");
const QString kOrder = QStringLiteral("Server:FELDFOLGE");

} // namespace

DLGBROWER_EDIT::DLGBROWER_EDIT(QWidget* owner, const QString& fenster)
    : DLGBROWER_EDIT_VO(owner)
    , m_layout(std::make_unique<FELDANZEIGE_BROWSER>(fenster, QString()))
    , m_tabelle(FELDANZEIGE_BROWSER::newEditingTable())
    , m_fenster(fenster)
    , m_modus(QStringLiteral("USER"))
{
    bindCommands<DLGBROWER_EDIT>({{"PSHOK", &DLGBROWER_EDIT::PSHOK},
                                  {"PSH1XRUNTER", &DLGBROWER_EDIT::PSH1XRUNTER},
                                  {"PSH1XRAUF", &DLGBROWER_EDIT::PSH1XRAUF},
                                  {"PSHWECHSELMODUS", &DLGBROWER_EDIT::PSHWECHSELMODUS},
                                  {"PSHSTANDARD", &DLGBROWER_EDIT::PSHSTANDARD}});
    control<QLabel>(QStringLiteral("TXTMODI"))->setText(m_modus);
    INITGRID();
}

DLGBROWER_EDIT::~DLGBROWER_EDIT()
{
    // Members are destroyed before the base class and its child widgets, so the grid must let go
    // of the table while both still exist.
    control<StandardGrid>(QStringLiteral("GRDBROWSER"))->use(nullptr);
}

void DLGBROWER_EDIT::INITGRID()
{
    m_tabelle->setOrderExpression(kOrder);
    m_layout->FUELLE_ARRAYSERVER(QStringLiteral("USER"), *m_tabelle);
    auto* grid = control<StandardGrid>(QStringLiteral("GRDBROWSER"));
    grid->use(m_tabelle.get());
    const struct {
        const char* field;
        const char* caption;
        bool editable;
    } columns[] = {{"FELDFOLGE", "Folge", false}, {"FELDBEZ", "Feldbez.", false},
                   {"SICHTBAR", "Sichtbark.", true}, {"CAPTION", "Überschrift.", true}};
    for (const auto& c : columns) {
        const int column = grid->openColumn(QString::fromLatin1(c.field));
        grid->setColumnCaption(column, QString::fromUtf8(c.caption));
        grid->setColumnEditable(column, c.editable);
    }
    // Columns 1 and 2 are Feldbez. and Sichtbark., counted from 0 in the list above; reordering
    // that list means changing these numbers.
    grid->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnCheckBox(2, true);
    setTemplateMark();
    showLayout();
}

void DLGBROWER_EDIT::setTemplateMark()
{
    // The mark comes from the layout last loaded, so this has to run after FUELLE_ARRAYSERVER.
    control<QCheckBox>(QStringLiteral("CHB_AKTUELLE_EINSTELLUNG"))->setChecked(m_layout->AKTUELLE_EINSTELLUNG() == QLatin1String("X"));
}

void DLGBROWER_EDIT::showLayout()
{
    m_tabelle->setOrderExpression(kOrder);
    m_tabelle->goTop();
    control<StandardGrid>(QStringLiteral("GRDBROWSER"))->refresh();
}

int DLGBROWER_EDIT::folge() const
{
    // Blank or non-numeric text gives 0, which both move methods treat as "do not move".
    return m_tabelle->fieldGet(QStringLiteral("FELDFOLGE")).toText().trimmed().toInt();
}

void DLGBROWER_EDIT::setFolge(int value)
{
    // The order compares text, so the number is padded to the field's two characters: 9 becomes
    // "09" and sorts before "10", whereas a bare "9" would sort after it.
    m_tabelle->fieldPut(QStringLiteral("FELDFOLGE"), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
}

// Swaps the current row with the next one by exchanging their numbers. With 01, 02, 03 and the
// cursor on 02, p is 2 and last is 3; the following row gets 02 and the moved row 03.
void DLGBROWER_EDIT::PSH1XRUNTER()
{
    const int p = folge();
    // The record number identifies the row whatever its place in the order, which changes as soon
    // as a number is rewritten.
    const std::uint32_t moved = m_tabelle->recNo();
    m_tabelle->goBottom();
    const int last = folge();
    m_tabelle->goTo(moved);
    if (p < 1 || p >= last)
        return;
    // The neighbour has to be found before either number changes, while the order still tells
    // which row is next.
    m_tabelle->skip(1);
    setFolge(p);
    m_tabelle->goTo(moved);
    setFolge(p + 1);
    m_tabelle->goTo(moved);
}

// Mirror image of PSH1XRUNTER: from 03 the row above gets 03 and the moved row 02. The first row,
// with number 1, stays where it is.
void DLGBROWER_EDIT::PSH1XRAUF()
{
    const int p = folge();
    if (p <= 1)
        return;
    const std::uint32_t moved = m_tabelle->recNo();
    m_tabelle->skip(-1);
    setFolge(p);
    m_tabelle->goTo(moved);
    setFolge(p - 1);
    m_tabelle->goTo(moved);
}

// Refills the table from the other stored layout, so edits not yet saved do not carry over into
// the new mode. m_modus is also the kind under which PSHOK saves.
void DLGBROWER_EDIT::PSHWECHSELMODUS()
{
    auto* button = control<QPushButton>(QStringLiteral("PSHWECHSELMODUS"));
    if (button->text() == kToGeneral) {
        m_modus = QStringLiteral("ALLGEMEIN");
        m_layout->FUELLE_ARRAYSERVER(m_modus, *m_tabelle);
        setTemplateMark();
        button->setText(kToUser);
    } else if (button->text() == kToUser) {
        m_modus = QStringLiteral("USER");
        m_layout->FUELLE_ARRAYSERVER(m_modus, *m_tabelle);
        setTemplateMark();
        button->setText(kToGeneral);
    }
    showLayout();
    control<QLabel>(QStringLiteral("TXTMODI"))->setText(m_modus);
}

void DLGBROWER_EDIT::PSHSTANDARD()
{
    // Replaces only the rows. Mode and template mark stay, so OK stores the built-in values under
    // the mode currently shown.
    m_layout->FUELLE_ARRAYSERVER(QStringLiteral("STANDARD"), *m_tabelle);
    showLayout();
}

void DLGBROWER_EDIT::PSHOK()
{
    // Answering No skips the write, yet the dialog still closes as accepted.
    if (platform::gui::questionBox(QStringLiteral("HINWEIS !"), QStringLiteral("Möchten Sie evtl. Änderungen speichern? "),
                                   MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes) {
        const bool template_ = control<QCheckBox>(QStringLiteral("CHB_AKTUELLE_EINSTELLUNG"))->isChecked();
        m_layout->FUELLE_DBF_AUS_ARRAYSERVER(*m_tabelle, m_fenster, m_modus,
                                             template_ ? QStringLiteral("X") : QStringLiteral(" "));
    }
    accept();
}
