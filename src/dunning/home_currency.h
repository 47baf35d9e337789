// The short form of the home currency (S_STR9 of the settings record), shown beside amounts.
#pragma once

#include <vector>

namespace platform::gui {
class FormPage;
}

namespace dunning {

// Puts the home currency as text into the named controls of `page`; read once per call.
void showHomeCurrency(platform::gui::FormPage& page, const std::vector<const char*>& controls);

} // namespace dunning
