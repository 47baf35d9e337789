/*
 * Opens the article table for one bulk change, walks it for the caller and closes it again. The
 * constructor hands the table to m_articles as its last step, so a set pointer means a completely
 * prepared table. change() and articles() use that pointer without a test, so opened() has to be
 * asked first.
 */
#include "articles/article_bulk_run.h"

#include "db/base/datafolder.h"
#include "platform/gui/message_service.h"
#include "shell/record_writer.h"
#include "util/dlglaufbalken.h"
#include "util/is_open_dbf.h"

ArticleBulkRun::ArticleBulkRun(QWidget* owner)
    : m_owner(owner)
{
    const QString table = db::dataFile(QStringLiteral("MIET_ART"));
    if (IsOpenDBF(table.toStdString())) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Überarbeitung der Artikel zur Zeit nicht möglich!"));
        return;
    }
    auto articles = std::make_unique<dbMiet_Art>(false);
    // A failed open ends without a box; the caller notices it through opened() alone.
    if (!articles->Used())
        return;
    articles->SETORDER(QStringLiteral("A01"));
    articles->SuspendNotification();
    articles->GoTop();
    m_articles = std::move(articles);
}

ArticleBulkRun::~ArticleBulkRun()
{
    if (!m_articles)
        return;
    m_articles->ResetNotification();
    m_articles->Close();
}

int ArticleBulkRun::change(const Progress& progress, const QString& field, const NewValue& newValue)
{
    dbMiet_Art& table = *m_articles;
    std::uint32_t count = 0;
    // The walk follows the scope in force, so the caller sets its range before change().
    for (table.GoTop(); !table.EoF(); table.Skip())
        ++count;
    dlgLaufbalken bar(m_owner, progress.step);
    bar.Count(count);
    bar.EnableCancel(false);
    bar.Caption(progress.caption);
    bar.Show();
    int written = 0;
    std::uint32_t number = 0;
    // The field written must not belong to the key of the active order, or Skip would go on from
    // the record's new place.
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        ++number;
        // With textEvery 3 the text comes at records 3, 6 and 9. The value must not be 0, as it is
        // the divisor.
        const bool cancelled = number % std::uint32_t(progress.textEvery) == 0
                                   ? bar.Update(number, QStringLiteral("Aktuelle Nr. ") + QString::number(number))
                                   : bar.Update(number);
        if (cancelled)
            break;
        if (const std::optional<platform::dataserver::FieldValue> value = newValue(table))
            written += RecordWriter(table).write(field, *value) ? 1 : 0;
    }
    bar.EndDialog();
    return written;
}
