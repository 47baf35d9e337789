// The stock table "Bestand.dbf" of the data folder: one record per article id (B_ART_NR, tag B02).
// Stock is kept for an article only while its total received (B_LA_GRUND) is above 0; the current
// stock is the total received minus the total sold (B_LA_IST) and may fall below 0.
#pragma once

#include "db/master/dbbestand_vo.h"

class dbBESTAND : public dbBestand_VO {
public:
    // The remaining stock of an article whose stock is not kept.
    static const QString kKeineVorgaben;

    enum class Booking {
        NotKept,       // no record, or nothing received: nothing booked
        Booked,
        BelowMinimum,  // booked; the stock is now below the minimum
        Failed,        // the record lock was refused: nothing booked
    };

    explicit dbBESTAND(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());

    // Selects B02 and seeks the article's record; true when it is current.
    bool seekArticle(double artId);
    // Makes the article's record current, appending it when there is none. Seek and append happen
    // under the file lock, so two stations never make two records for one article. False for
    // article id 0 and when the lock or the append fails.
    bool findOrAppend(double artId);
    // Adds `quantity` to the total sold under the record lock, when stock is kept for the article.
    Booking book(double artId, double quantity);
    // "Keine Vorgaben", or the current stock with two decimals and a decimal comma ("2,50").
    QString remainingStock(double artId);

private:
    bool kept();
};
