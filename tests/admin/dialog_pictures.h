// Looking at a dialog as a user would: a screenshot for the reviewer, and a check that no caption
// or label is cut at the dialog's default size.
#pragma once

#include <string>

class QWidget;

namespace telv::test {

// Every label, button and check box shows its whole text.
void expectTextsFit(QWidget& dialog);
// Shows the dialog and saves it as `name`.png in the artefact folder.
void saveScreenshot(QWidget& dialog, const std::string& name);

} // namespace telv::test
