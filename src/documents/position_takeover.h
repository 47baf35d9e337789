// A new position made from an article: from the article picker, from a DATANORM article or from
// the article of a quick slot. The values land in the fields of the kind's positions (the price in
// its price field, the dealer only where the kind keeps it); texts are cut to their fields.
#pragma once

#include "documents/position_kind.h"

#include <QString>
#include <cstdint>

class ArticlePicker;
class DatanormPicker;
class dbMiet_Art;

struct TakenArticle {
    double anzahl = 1;
    std::uint32_t artId = 0;
    QString artNr;
    QString kurztext;
    QString text;
    QString einheit;
    double einkauf = 0;  // net purchase price
    double preis = 0;    // net sales price
    double mwst = 0;
    bool keinRabatt = false;
    QString haendler;
    QString bilder;

    static TakenArticle of(const ArticlePicker& picker);
    // The net price is both the purchase and the sales price; the match code is the short text.
    static TakenArticle of(const DatanormPicker& picker);
    // The current article of the table, at `preis`.
    static TakenArticle of(dbMiet_Art& article, double preis);
};

class PositionTakeover {
public:
    // Appends the article as a position of the document with the next position number; the new
    // record number, 0 when none was appended (PositionNumbers says why).
    static std::uint32_t append(const PositionKind& kind, const QString& document, const TakenArticle& article);
};
