// How a window gets a picker that another library builds: the library installs its maker at
// start-up, the window asks the factory for a picker, shows it and reads its results. Tests install
// a maker of scripted pickers. A picker asked for while no maker is installed is a programmer
// error; the window then gets the picker's stand-in, which answers "cancelled".
#pragma once

#include "platform/gui/programmer_error.h"

#include <functional>
#include <memory>

template <class Picker, class Cancelled, class... Args>
class PickerFactory {
public:
    using Maker = std::function<std::unique_ptr<Picker>(Args...)>;

    // Installs `maker` and returns the one it replaces (so that a test can put it back).
    Maker install(Maker maker)
    {
        std::swap(maker, m_maker);
        return maker;
    }
    bool installed() const { return bool(m_maker); }

    std::unique_ptr<Picker> make(Args... args) const
    {
        if (m_maker)
            return m_maker(args...);
        platform::gui::flagProgrammerError(QStringLiteral("no picker maker installed"));
        return std::make_unique<Cancelled>();
    }

private:
    Maker m_maker;
};
