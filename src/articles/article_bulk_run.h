// A bulk change of the article table (the price change by factor, the VAT exchange). It is refused
// while the table is open anywhere, on this station too ("Überarbeitung der Artikel zur Zeit nicht
// möglich!"); otherwise the table is opened exclusively in article-number order (A01) with its
// views silent, for as long as the run object lives. The change walks the selection once to count
// it and once to write, under the progress dialog, each changed record locked, written, committed
// and unlocked on its own.
#pragma once

#include "db/master/dbmiet_art.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ArticleBulkRun {
public:
    // How the progress dialog follows the walk: pending events run every `step` records, and every
    // `textEvery`-th record shows "Aktuelle Nr. " and its number.
    struct Progress {
        QString caption;
        int step = 1;
        int textEvery = 1;
    };
    // The new value of `field` for the current record; none leaves the record as it is.
    using NewValue = std::function<std::optional<platform::dataserver::FieldValue>(dbMiet_Art& articles)>;

    explicit ArticleBulkRun(QWidget* owner);
    ~ArticleBulkRun();
    ArticleBulkRun(const ArticleBulkRun&) = delete;
    ArticleBulkRun& operator=(const ArticleBulkRun&) = delete;

    // False after the refusal: nothing was opened.
    bool opened() const { return m_articles != nullptr; }
    dbMiet_Art& articles() const { return *m_articles; }

    // Changes the records of the selection from the top; returns how many were written.
    int change(const Progress& progress, const QString& field, const NewValue& newValue);

private:
    QWidget* m_owner;
    std::unique_ptr<dbMiet_Art> m_articles;
};
