/*
 * Holds the one picker factory that installers and callers share.
 */
#include "shell/datanorm_picker.h"

DatanormPicker::Factory& DatanormPicker::factory()
{
    static Factory factory;
    return factory;
}
