// The message service that shows real Qt boxes and choosers; the only place that uses
// QMessageBox, QFileDialog and QDesktopServices.
#pragma once

#include "platform/gui/message_service.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace platform::gui {

class QtMessageService : public MessageService {
public:
    // The box showBox() runs, built but not shown.
    static std::unique_ptr<QMessageBox> makeBox(const MessageBoxRequest& box, QWidget* owner);

    MessageAnswer showBox(const MessageBoxRequest& box) override;
    QString chooseFile(const FileChooserRequest& request) override;
    Status openWithDesktop(const QString& path) override;
    int runModal(QDialog& dialog) override;
};

} // namespace platform::gui
