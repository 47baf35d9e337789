/*
 * Puts up a modal progress dialog once a run has lasted 400 ms; both report calls go through one
 * function, which updates the dialog and tells the caller whether to go on.
 */
#include "platform/report/report_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace platform::report {
namespace {

constexpr int kDelayMs = 400;

} // namespace

ReportProgress::ReportProgress(QWidget* owner, QString caption) : m_owner(owner), m_caption(std::move(caption))
{
    m_clock.start();
}

ReportProgress::~ReportProgress() = default;

bool ReportProgress::pagesMade(int pages)
{
    // A range of 0 to 0 makes Qt show a busy bar, as no total is known yet.
    return show(QStringLiteral("Seite %1").arg(pages), 0, 0);
}

bool ReportProgress::pageWritten(int page, int pages)
{
    return show(QStringLiteral("Seite %1 von %2").arg(page).arg(pages), page, pages);
}

bool ReportProgress::show(const QString& text, int value, int maximum)
{
    if (m_clock.elapsed() < kDelayMs)
        return true;
    if (!m_dialog) {
        m_dialog = std::make_unique<QProgressDialog>(m_owner);
        m_dialog->setObjectName(QStringLiteral("ReportProgress"));
        m_dialog->setWindowTitle(m_caption);
        m_dialog->setCancelButtonText(QStringLiteral("Abbrechen"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        // Without these two the dialog would reset and hide itself when the last page sets the
        // value to the maximum.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->show();
    }
    m_dialog->setLabelText(text);
    m_dialog->setRange(0, maximum);
    m_dialog->setValue(value);
    // Delivers a click on the cancel button before the flag is read.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

} // namespace platform::report
