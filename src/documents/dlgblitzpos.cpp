/*
 * Runs the quick-selection dialog on ten slot records. The constructor loads them into the form,
 * and from then on the form's fields decide which buttons are enabled and which article a slot
 * stands for. PSHNEU() puts a picked article into the fields and the slot's record; PSHWAHL()
 * resolves a slot, passes its article number to insert() and closes the dialog whatever the
 * outcome. insert() looks the article up, lets price() settle the amount and appends the position.
 * The result members keep their zero and empty defaults unless an invoice position was added.
 */
#include "documents/dlgblitzpos.h"

#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "documents/position_takeover.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/article_picker.h"
#include "shell/record_writer.h"

#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

const QString kTitle = QStringLiteral("INFO");

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A price as the question shows it: two decimals, right-aligned in seven characters.
QString priceText(double price)
{
    return QString::fromStdString(platform::runtime::formatGerman(price, 2, false)).rightJustified(7);
}

} // namespace

DLGBLITZPOS::DLGBLITZPOS(QWidget* owner, const QString& modus, const QString& nummer, const QString& kunNr)
    : DLGBLITZPOS_VO(owner)
    , m_modus(modus.trimmed().toUpper())
    , m_nummer(nummer)
    , m_kunNr(kunNr)
{
    std::vector<platform::gui::FormControls::Command> commands{{QStringLiteral("PSHWAHL"), [this] { PSHWAHL(); }},
                                                               {QStringLiteral("PSHENDE"), [this] { PSHENDE(); }}};
    for (int n = 1; n <= kSlots; ++n) {
        // n is captured by value, so PSH3 still passes 3 after the loop has ended; a reference
        // would dangle by then.
        commands.emplace_back(QStringLiteral("PSH%1").arg(n), [this, n] { PSHWAHL(n); });
        commands.emplace_back(QStringLiteral("PSHNEU%1").arg(n), [this, n] { PSHNEU(n); });
        // Slots are filled from the articles, when the program has them.
        control<QPushButton>(QStringLiteral("PSHNEU%1").arg(n))->setEnabled(ArticlePicker::factory().installed());
    }
    controls().bindCommands(commands);
    setWindowTitle(QStringLiteral(" B L I T Z A U S W A H L "));
    auto* wahl = control<FieldEdit>(QStringLiteral("SLEWAHL"));
    wahl->setPicture(QStringLiteral("99"));
    wahl->setText(QStringLiteral("1"));
    for (int n = 1; n <= kSlots; ++n) {
        // Slot n is record number n of the table; where there is no such record, both fields stay
        // empty.
        const bool slot = m_slots.GoTo(std::uint32_t(n)) && !m_slots.EoF();
        setSlotText("SLEPOS", n, slot ? m_slots.B_POS.value().toText() : QString());
        setSlotText("SLEKTXT", n, slot ? m_slots.B_KURZTEXT.value().toText() : QString());
    }
    // Has to follow the loop above, because it reads the fields and not the records.
    enableSlots();
    platform::gui::fitCaptions(*this);
}

QString DLGBLITZPOS::slotText(const char* stem, int n) const
{
    return control<FieldEdit>(QString::fromLatin1(stem) + QString::number(n))->text();
}

void DLGBLITZPOS::setSlotText(const char* stem, int n, const QString& text)
{
    control<FieldEdit>(QString::fromLatin1(stem) + QString::number(n))->setText(text);
}

void DLGBLITZPOS::enableSlots()
{
    for (int n = 1; n <= kSlots; ++n)
        control<QPushButton>(QStringLiteral("PSH%1").arg(n))
            ->setEnabled(!blank(slotText("SLEPOS", n)) && !blank(slotText("SLEKTXT", n)));
}

void DLGBLITZPOS::PSHENDE()
{
    // PSHWAHL() ends here too, so the dialog closes with the same code after an insertion as after
    // a cancel.
    done(Rejected);
}

void DLGBLITZPOS::PSHNEU(int n)
{
    ArticlePickRequest request;
    request.parent = this;
    request.owner = this;
    request.slot = 50 + std::uint32_t(n);
    const std::unique_ptr<ArticlePicker> picker = ArticlePicker::factory().make(request);
    picker->Show();
    // References into the members, so a picked pair outlasts this call and is still there when the
    // picker is opened again for the same slot.
    QString& pos = m_cpos[std::size_t(n - 1)];
    QString& text = m_cktxt[std::size_t(n - 1)];
    if (!picker->ABBRUCH()) {
        pos = picker->ART_NR();
        text = picker->KURZTEXT();
    }
    // A pair with one blank half is refused, and so is a cancel with nothing picked earlier for
    // this slot. A cancel after an earlier pick goes on with that pair, and a confirmed pick with
    // both halves blank empties the slot.
    if (blank(pos) != blank(text) || (blank(pos) && picker->ABBRUCH())) {
        platform::gui::infoBox(kTitle, QStringLiteral("POSITIONEN ohne Artikelnr. oder ohne Kurztext werden nicht eingefügt!"));
        return;
    }
    setSlotText("SLEPOS", n, blank(pos) ? QString() : pos);
    setSlotText("SLEKTXT", n, blank(text) ? QString() : text);
    enableSlots();
    // The table may stand on another slot, since the constructor's loop ends on the tenth, so
    // record n is fetched again before the write.
    if (m_slots.GoTo(std::uint32_t(n)) && !m_slots.EoF())
        RecordWriter(m_slots).write({{QStringLiteral("B_POS"), slotText("SLEPOS", n)},
                                     {QStringLiteral("B_KURZTEXT"), slotText("SLEKTXT", n)}});
}

void DLGBLITZPOS::PSHWAHL(std::optional<int> wahl)
{
    // Text that is no number converts to 0, which the range test below turns away with the
    // message.
    const int n = wahl ? *wahl : control<FieldEdit>(QStringLiteral("SLEWAHL"))->text().trimmed().toInt();
    QString artNr;
    if (n >= 1 && n <= kSlots && (!blank(slotText("SLEPOS", n)) || !blank(slotText("SLEKTXT", n))))
        artNr = slotText("SLEPOS", n).leftJustified(10, QLatin1Char(' '), true);
    else
        platform::gui::infoBox(kTitle, QStringLiteral("Zahl nicht vorhanden oder keine Position als Eintrag!"));
    // A slot holding only a short text passes the test above but leaves the number blank, so
    // nothing is looked up.
    if (!blank(artNr))
        insert(n, artNr);
    PSHENDE();
}

double DLGBLITZPOS::price(const QString& artNr, double articlePrice)
{
    // The customer table is opened for this one lookup and closed before the question appears, so
    // it is not held open while the user decides.
    dbkunden customers;
    customers.SETORDER(QStringLiteral("K01"));
    customers.SuspendNotification();
    const std::optional<double> special = customers.specialPrice(m_kunNr.toUpper(), artNr);
    customers.ResetNotification();
    customers.Close();
    // Without a special price there is nothing to choose, and the user is not asked.
    if (!special)
        return articlePrice;
    const bool take = platform::gui::questionBox(QStringLiteral("KUNDENREIS"),
                                                 QStringLiteral("Soll der Kundenpreis übernommen werden?\r\n"
                                                                "KUNDENREIS   = ")
                                                     + priceText(*special) + QStringLiteral("\r\nArtikelPREIS = ")
                                                     + priceText(articlePrice),
                                                 MessageButtons::YesNo, MessageIcon::Warning)
                      == MessageAnswer::Yes;
    return take ? *special : articlePrice;
}

void DLGBLITZPOS::insert(int slot, const QString& artNr)
{
    dbMiet_Art articles;
    articles.SETORDER(QStringLiteral("A01"));
    articles.SuspendNotification();
    // A slot holds its own copy of number and text, so the article may have gone from the article
    // table in the meantime. This exit has to lift the suspension and close the table itself.
    if (!articles.SEEK(FieldValue(artNr.toUpper()), false)) {
        platform::gui::infoBox(QStringLiteral("INFO ZU POSITION: ") + artNr,
                               QStringLiteral("Diese Position gibt es nicht mehr in der Artikeldanbank !\r\n"
                                              "Ändern Sie die Auswahl ->  ")
                                   + QString::number(slot).rightJustified(2) + QStringLiteral("  <-."));
        articles.ResetNotification();
        articles.Close();
        return;
    }
    // A mode other than these two leaves kind null: the article is still looked up, but no price
    // is asked and nothing is appended.
    const PositionKind* kind = m_modus == QLatin1String("PAUSCHAL")   ? &PositionKind::order()
                               : m_modus == QLatin1String("RECHNUNG") ? &PositionKind::invoice()
                                                                      : nullptr;
    if (kind) {
        TakenArticle article = TakenArticle::of(articles, price(artNr, articles.A_PREIS.value()));
        // The position carries the number from the slot, padded to ten characters, whatever of()
        // entered.
        article.artNr = artNr;
        // append() stands first so that it runs for orders as well; the results are then set only
        // if it returned non-zero, the document is an invoice and the article has an id.
        if (PositionTakeover::append(*kind, m_nummer, article) != 0 && kind == &PositionKind::invoice()
            && article.artId != 0) {
            m_artIdent = article.artId;
            m_artAnzahl = 1;
            m_artNo = artNr;
        }
    }
    articles.ResetNotification();
    articles.Close();
}
