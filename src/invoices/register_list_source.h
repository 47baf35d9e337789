// The rows of the invoice list: the register as it is stored, but for the column "Differenz:",
// which shows what each invoice still asks (its open amount), also while nothing was paid and its
// field I_DIFF therefore holds 0, and nothing for a cancelled invoice.
#pragma once

#include "shell/table_grid_source.h"

class RegisterListSource : public TableGridSource {
public:
    using TableGridSource::TableGridSource;

    platform::gui::GridWindow window(const platform::gui::GridWindowRequest& request) override;
};
