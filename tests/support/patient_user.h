// The user of a station process in a test: answers every question "Yes" and every other box "Ok",
// as someone who keeps trying. An optional listener hears of every box.
#pragma once

#include "platform/gui/message_service.h"

#include <functional>

namespace telv::test {

class PatientUser : public platform::gui::MessageService {
public:
    using Listener = std::function<void(const platform::gui::MessageBoxRequest&)>;

    explicit PatientUser(Listener listener = {}) : m_listener(std::move(listener)) {}

    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override;
    QString chooseFile(const platform::gui::FileChooserRequest&) override { return {}; }
    platform::Status openWithDesktop(const QString&) override { return platform::success(); }
    int runModal(QDialog&) override { return 0; }

private:
    Listener m_listener;
};

} // namespace telv::test
