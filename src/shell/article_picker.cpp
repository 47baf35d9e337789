/*
 * Holds the one picker factory, made at first use and shared by every caller.
 */
#include "shell/article_picker.h"

ArticlePicker::Factory& ArticlePicker::factory()
{
    static Factory factory;
    return factory;
}
