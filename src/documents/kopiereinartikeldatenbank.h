// Copying a position into the article table: a position typed in freely (an empty position, a
// DATANORM article, a changed article) becomes a new article with the next article id. The order
// window copies its positions with the kind "ANGEBOT", the invoice window its own with any other
// kind. The position itself stays as it is.
#pragma once

#include <QString>
#include <cstdint>

// The position of record `recno` in the order positions (kind "ANGEBOT") or the invoice positions
// (any other kind) as a new article. True when the article was written. A position that already
// names an article is copied only after a question; one without text and article number, and any
// copy while no article id can be drawn under the settings record's lock, are refused with a box.
bool KOPIEREINARTIKELDATENBANK(const QString& art, std::uint32_t recno);
