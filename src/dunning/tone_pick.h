// The pick of a tone for the dunning letters' texts: "freundlich", "normal" or "energisch".
#pragma once

#include <QString>

class QWidget;

namespace dunning {

// The pick list " Vorlage  " with the three tones, sorted; the chosen tone, empty when cancelled.
QString pickTone(QWidget* owner);

} // namespace dunning
