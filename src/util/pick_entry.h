// One line of a pick list: the text shown and the text handed back when it is chosen.
#pragma once

#include <QString>
#include <vector>

struct PickEntry {
    // A plain text: shown and handed back alike.
    PickEntry(const QString& text) : shown(text), returned(text) {}
    PickEntry(const QString& shownText, const QString& returnedText) : shown(shownText), returned(returnedText) {}

    QString shown;
    QString returned;
};

using PickList = std::vector<PickEntry>;
