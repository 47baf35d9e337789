/*
 * Holds the one customer picker factory, made at first use and shared by every caller.
 */
#include "shell/customer_picker.h"

CustomerPicker::Factory& CustomerPicker::factory()
{
    static Factory factory;
    return factory;
}
