// Every form of the program, one line each in form_list.cpp: a form added there is built and
// checked by the form tests at the default size and at 125 % scaling.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

namespace telv::test {

struct FormEntry {
    const char* name;                               // the form's name, also its screenshot's
    std::function<QDialog*(QWidget* owner)> make;   // the generated form class, as designed
    // Controls that the window shows only in another state, in the place of others.
    std::vector<const char*> hidden{};
};

const std::vector<FormEntry>& allForms();

} // namespace telv::test
