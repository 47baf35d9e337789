/*
 * Holds the one factory all callers share, built on first use.
 */
#include "print/date_range_picker.h"

DateRangePicker::Factory& DateRangePicker::factory()
{
    static Factory factory;
    return factory;
}
