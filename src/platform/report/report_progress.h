// The progress window of a long report run: it appears once the run has taken longer than a
// moment and shows the pages made or written, with a bar and a button to cancel.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace platform::report {

class ReportProgress {
public:
    // `caption` is the window's title, e.g. "Bericht wird erstellt".
    ReportProgress(QWidget* owner, QString caption);
    ~ReportProgress();
    ReportProgress(const ReportProgress&) = delete;
    ReportProgress& operator=(const ReportProgress&) = delete;

    // While the layout runs: `pages` made so far, their total not yet known. False once cancelled.
    bool pagesMade(int pages);
    // While the pages go out: page `page` of `pages` done. False once cancelled.
    bool pageWritten(int page, int pages);

private:
    bool show(const QString& text, int value, int maximum);

    QPointer<QWidget> m_owner;
    QString m_caption;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace platform::report
