// The message service of the command-line tools: a box is written to the error stream as its title
// and text; questions are answered No and choosers cancelled, so nothing waits for a user.
#pragma once

#include "platform/gui/message_service.h"

#include <ostream>

namespace tools {

class ConsoleMessageService : public platform::gui::MessageService {
public:
    explicit ConsoleMessageService(std::ostream& err) : m_err(err) {}

    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override;
    QString chooseFile(const platform::gui::FileChooserRequest& request) override;
    platform::Status openWithDesktop(const QString& path) override;
    int runModal(QDialog& dialog) override;

private:
    std::ostream& m_err;
};

} // namespace tools
