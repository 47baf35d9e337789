// The dunning run's progress bar: shown once a run has taken longer than a second, advanced by the
// place of the current invoice in the run's order. Cancelling stops the run between two invoices,
// where every step taken so far is whole (its entry and its stamp in the invoice).
#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <memory>

class dbRURIVerw;
class dlgLaufbalken;

namespace dunning {

class RunProgress {
public:
    explicit RunProgress(dbRURIVerw& invoices);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // Called before each invoice; whether the user has cancelled the run.
    bool cancelled();

    // How long a run goes before its bar shows; returns the delay it replaces (tests show it at once).
    static std::chrono::milliseconds installDelay(std::chrono::milliseconds delay);

private:
    dbRURIVerw& m_invoices;
    QElapsedTimer m_clock;
    std::unique_ptr<dlgLaufbalken> m_bar;
    unsigned m_calls = 0;
};

} // namespace dunning
