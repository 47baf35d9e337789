// Orders taken on the notebook, taken over from the exchange tables: every header of "EX_1ANG.DBF"
// becomes an order of the office under a new order number, with the positions of "EX_2ANG.dbf"
// (and its memo file) that carry the header's notebook order number. The notebook's numbers never
// reach the order table. The exchange files are erased only when everything was taken over, so
// that nothing is lost: a refused number or append, or a table whose header counts other records
// than the file holds (its readable records are taken over and counted), keeps them for a later
// run, with the orders already taken over marked deleted in them so that no order arrives twice.
// The headers' exchange table stays locked for the whole run: a second station starting the import
// meanwhile takes nothing over.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class OrderImport {
public:
    struct Outcome {
        bool found = false;     // both exchange tables were there and readable
        int orders = 0;         // orders taken over
        int positions = 0;      // positions taken over
        bool complete = false;  // every header and every matching position was taken over
        QStringList erased;     // the exchange files erased
    };
    // The next order number (0 when none could be drawn) and the currency the order gets.
    struct Number {
        double number = 0;
        QString currency;
    };
    using NextNumber = std::function<Number()>;
    // Told the new order number after each order taken over.
    using Progress = std::function<void(const QString& auftrag)>;

    // The fields the exchange tables must hold, found by name.
    static const QStringList& headerFields();
    static const QStringList& positionFields();

    // Takes the orders over from the exchange folder `folder` (as shown in the dialog). Boxes: a lone
    // exchange table, an exchange table that lacks a field, another station taking them over, an
    // exchange file that cannot be erased, and the result.
    static Outcome run(const QString& folder, const NextNumber& next, const Progress& progress);
};
