/*
 * Keeps the process-wide factory for gross-price helpers, created on the first call.
 */
#include "shell/gross_price_dialog.h"

GrossPriceDialog::Factory& GrossPriceDialog::factory()
{
    static Factory factory;
    return factory;
}
