#include "shell/datanorm_picker.h"

DataNormPicker::Factory& DataNormPicker::factory()
{
    static Factory factory;
    return factory;
}
