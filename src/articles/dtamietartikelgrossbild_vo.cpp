/*
 * Lays out the full-size picture window: the bordered picture control, the OK button beside it and
 * the note on distortion below, which starts at y 397, three units under the picture's lower edge
 * (4 + 390).
 */
#include "articles/dtamietartikelgrossbild_vo.h"

#include "util/mydib.h"

using namespace platform::gui;

const FormSpec& DTAMIETARTIKELGROSSBILD_VO::spec()
{
    static const FormSpec s{"dtaMietArtikelGrossBild_VO", "", {0, 0}, {496, 411}, {"Arial Narrow", 10}, {
        {101, "CUSTOMCONTROL1", Ctl::Custom, "", {4, 4}, {434, 390}, {}, kBorder, {}, makeControl<MyDib>},
        {100, "PSHOK", Ctl::Button, "OK", {444, 4}, {48, 14}},
        {102, "FIXEDTEXT2", Ctl::FixedText, "Bilder, die zu groß sind, können verzerrt angezeigt werden. ", {4, 397},
         {434, 12}, {}, kStyleNone, {"Arial", 10, true}},
    }};
    return s;
}
