/*
 * Copies one order or invoice position into the article table as a new article. The position is
 * opened by its record number, checked, and handed to appendArticle(), which draws the id first
 * and then appends, fills and commits. The position table stays open meanwhile, because the field
 * copy reads its current record, and each return after the opening closes it.
 */
#include "documents/kopiereinartikeldatenbank.h"

#include "db/base/settingscounters.h"
#include "db/documents/positioncopy.h"
#include "db/master/dbmiet_art.h"
#include "documents/position_kind.h"
#include "platform/gui/message_service.h"

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

const QString kRefused = QStringLiteral("Kopieren zur zeit nicht möglich!");

// Draws the next article id under the settings record's lock and appends the article made from
// the position; false when no id could be drawn (nothing is appended) or the append failed.
bool appendArticle(DBGRUNDSERVER& position, const std::vector<db::FieldCopy>& map)
{
    // Drawn before the article table is opened, so a refused id leaves no half-made record behind.
    const std::optional<std::int64_t> id = SettingsCounters::articleId();
    if (!id)
        return false;
    dbMiet_Art articles;
    bool written = articles.append();
    if (written) {
        // The chain stops at the first failure, so Commit() runs only after both the copy and the
        // id went in. The id is put after the copy so that nothing from the map can replace it.
        written = db::PositionCopy::copyFields(position, articles, map) && !articles.FIELDPUT("A_ART_ID", double(*id)).isNil()
                  && articles.Commit();
        articles.Skip(0);
        articles.UNlock();
    }
    articles.Close();
    return written;
}

} // namespace

bool KOPIEREINARTIKELDATENBANK(const QString& art, std::uint32_t recno)
{
    if (recno == 0)
        return false;
    // The match is exact and case-sensitive: "angebot" would select the invoice positions.
    const bool order = art == QLatin1String("ANGEBOT");
    const std::unique_ptr<DBGRUNDSERVER> position = (order ? PositionKind::order() : PositionKind::invoice()).open();
    if (!position->GoTo(recno) || position->EoF()) {
        position->Close();
        return false;
    }
    const QString artNr = position->FIELDGET("A_ART_NR").toText().trimmed();
    bool copied = false;
    // An A_ART_ID of 0 skips the question. Any answer but Yes ends the copy without a further box.
    if (position->FIELDGET("A_ART_ID").toNumber() != 0.0
        && platform::gui::questionBox(QStringLiteral("Artikel-Kennung!"),
                                      QStringLiteral("Dieser Artikel >") + artNr
                                          + QStringLiteral(" < hat eine Artikel-Kennung!\r\n\r\nMöchten Sie den Artikel "
                                                           "trotzdem kopieren?\r\n\r\nDieser Artikel erhält dann eine "
                                                           "neue Artikel-Kennung."),
                                      MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes) {
        position->Close();
        return false;
    }
    // Both must be empty to refuse: a position with article number "4711" and no text is still
    // copied.
    if (position->FIELDGET("A_TEXT").toText().trimmed().isEmpty() && artNr.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Kopieren nicht möglich, Text oder Position fehlt! "));
    } else if (appendArticle(*position, order ? db::PositionCopy::orderPositionToArticle()
                                              : db::PositionCopy::invoicePositionToArticle())) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Artikel > ") + artNr + QStringLiteral(" < wurde erfolgreich kopiert!"));
        copied = true;
    } else {
        platform::gui::infoBox(QStringLiteral("INFO"), kRefused);
    }
    position->Close();
    return copied;
}
