/*
 * Turns an article from one of three sources into a TakenArticle and writes that as a new
 * position. The of() functions only gather values, so append() needs no knowledge of where they
 * came from. It opens its own table object, lets PositionNumbers::append() lock, number and commit
 * the record, and supplies the remaining fields through a callback.
 */
#include "documents/position_takeover.h"

#include "db/master/dbmiet_art.h"
#include "documents/position_numbers.h"
#include "shell/article_picker.h"
#include "shell/datanorm_picker.h"

using platform::dataserver::FieldValue;

TakenArticle TakenArticle::of(const ArticlePicker& picker)
{
    // The values are matched to the members of TakenArticle by place alone, here and in the other
    // two of() functions, so a member added or moved there must be followed in all three.
    return {1,
            picker.ART_ID(),
            picker.ART_NR(),
            picker.KURZTEXT(),
            picker.TEXT(),
            picker.EINHEIT(),
            picker.AKT_BEST(),
            picker.PREIS(),
            picker.MWST(),
            picker.LEER2(),
            picker.HAENDLER(),
            picker.BILDER()};
}

TakenArticle TakenArticle::of(const DatanormPicker& picker)
{
    // The article id is 0, so KOPIEREINARTIKELDATENBANK later copies such a position without
    // asking about an existing id.
    return {picker.ANZAHL(), 0,     picker.POSITION(), picker.MATCH(), picker.CTEXT(), picker.EINHEIT(),
            picker.NETTO(),  picker.NETTO(), picker.MWST(), false,     picker.FIRMA(), QString()};
}

TakenArticle TakenArticle::of(dbMiet_Art& article, double preis)
{
    // The table must already stand on the wanted article; the price comes from the caller, not
    // from the record.
    return {1,
            std::uint32_t(article.A_ART_ID.value()),
            article.A_ART_NR.value(),
            article.A_KURZTEXT.value(),
            article.A_TEXT.value(),
            article.A_EINHEIT.value(),
            article.A_AKT_BEST.value(),
            preis,
            article.A_MWST.value(),
            article.noDiscount().value(),
            article.A_INFO1.value(),
            article.A_BILDER.value()};
}

std::uint32_t PositionTakeover::append(const PositionKind& kind, const QString& document, const TakenArticle& article)
{
    const std::unique_ptr<DBGRUNDSERVER> positions = kind.open();
    // Cuts to the length of the target field: 45 characters for a field of 30 keep the first 30.
    const auto text = [&positions](const char* field, const QString& value) {
        return FieldValue(value.left(positions->FIELDLEN(field)));
    };
    // Runs while the new record is current and locked, after its document and position number are
    // written. The first refused field ends it with false, which makes the whole append report
    // failure.
    const bool appended = PositionNumbers::append(*positions, kind, document, [&] {
        std::vector<std::pair<const char*, FieldValue>> values{
            {"A_ANZAHL", article.anzahl},
            {"A_ART_ID", double(article.artId)},
            {"A_ART_NR", text("A_ART_NR", article.artNr)},
            {"A_KURZTEXT", text("A_KURZTEXT", article.kurztext)},
            {"A_TEXT", text("A_TEXT", article.text)},
            {"A_EINHEIT", text("A_EINHEIT", article.einheit)},
            {"A_AKT_BEST", article.einkauf},
            {kind.priceField, article.preis},
            {"A_MWST", article.mwst},
            {"A_LEER2", article.keinRabatt},
            {"A_BILDER", text("A_BILDER", article.bilder)},
        };
        if (kind.carriesDealer)
            values.emplace_back("A_INFO1", text("A_INFO1", article.haendler));
        for (const auto& [field, value] : values)
            if (positions->FIELDPUT(field, value).isNil())
                return false;
        return true;
    });
    // The record number has to be read before Close(), while the new record is still current.
    const std::uint32_t recno = appended ? positions->RECNO() : 0;
    positions->Close();
    return recno;
}
