/*
 * Decides by a call counter and a clock when a run gets its bar, and hands the user's cancel back
 * to the loop. The clock starts with the object, cancelled() creates the bar and moves it, and the
 * destructor closes it.
 */
#include "dunning/run_progress.h"

#include "db/documents/dbruriverw.h"
#include "platform/dataserver/relative_position.h"
#include "util/dlglaufbalken.h"

#include <utility>

namespace dunning {
namespace {

constexpr std::uint32_t kScale = 1000;
// The clock and the bar are looked at every so many invoices.
constexpr unsigned kEvery = 256;

std::chrono::milliseconds& delay()
{
    static std::chrono::milliseconds d{1000};
    return d;
}

} // namespace

RunProgress::RunProgress(dbRURIVerw& invoices)
    : m_invoices(invoices)
{
    m_clock.start();
}

RunProgress::~RunProgress()
{
    if (m_bar)
        m_bar->EndDialog();
}

std::chrono::milliseconds RunProgress::installDelay(std::chrono::milliseconds wanted)
{
    return std::exchange(delay(), wanted);
}

bool RunProgress::cancelled()
{
    // Calls 0, 256, 512 and so on get past this line, so a cancel is noticed only at the next of
    // them.
    if (m_calls++ % kEvery != 0)
        return false;
    if (!m_bar) {
        if (m_clock.elapsed() < delay().count())
            return false;
        m_bar = std::make_unique<dlgLaufbalken>(nullptr, 1);
        m_bar->Count(kScale);
        m_bar->EnableCancel(true);
        m_bar->Caption(QStringLiteral("Mahnlauf: Rechnungen werden geprüft."));
        m_bar->Show();
    }
    const auto place = platform::dataserver::relativePosition(m_invoices.server());
    // A place of 0.25 gives 250 of 1000; an unknown place shows as 0.
    const auto position = static_cast<std::uint32_t>((place ? *place : 0.0) * kScale);
    return m_bar->Update(position, QStringLiteral("Rechnung ") + m_invoices.I_RECHNUM.value().trimmed());
}

} // namespace dunning
