// The progress dialog a long loop drives: the loop tells it the count, reports each position and
// learns whether the user asked to cancel. Pending events run every step-th position.
#pragma once

#include "util/dlglaufbalken_vo.h"

#include <cstdint>
#include <optional>

class LaufbalkenBar;

class dlgLaufbalken : public dlgLaufbalken_vo {
    Q_OBJECT
public:
    explicit dlgLaufbalken(QWidget* owner = nullptr, std::optional<int> step = std::nullopt);

    void Count(std::uint32_t count) { m_count = count; }
    void NextStep(int step);
    void EnableCancel(bool allowed);
    void Caption(const QString& caption) { setWindowTitle(caption); }
    void Show() { show(); }
    void EndDialog() { done(Rejected); }

    // Advances the bar to `position` (items done) and shows `text` when given; true once the user
    // has cancelled.
    bool Update(std::uint32_t position, const std::optional<QString>& text = std::nullopt);
    void pshCancel() { m_cancelled = true; }

    // The bar's width in pixels when full, and the width last painted.
    std::uint32_t barWidth() const { return m_barWidth; }
    std::uint32_t paintedWidth() const { return m_lastWidth; }

    // Escape (and the close box) cancel when cancelling is allowed; the dialog stays open.
    void reject() override;

private:
    bool m_cancelAllowed = true;
    bool m_cancelled = false;
    std::uint32_t m_barWidth;
    std::uint32_t m_count = 0;
    std::uint32_t m_step = 1;
    std::uint32_t m_lastWidth = 0;
    LaufbalkenBar* m_bar;
};
