// The one road for every modal interaction: message boxes, file and folder choosers, modal dialogs,
// opening a file with the desktop, and the warning tone. Windows ask the current service; tests
// install a scripted one.
#pragma once

#include "platform/runtime/result.h"

#include <QString>

class QDialog;

namespace platform::gui {

enum class MessageIcon { None, Information, Warning, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString title;  // upper-case German title such as "INFO!", "HINWEIS!", "ACHTUNG!"
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
};

enum class ChooserMode { OpenFile, SaveFile, Folder };

struct FileChooserRequest {
    ChooserMode mode = ChooserMode::OpenFile;
    QString title;
    QString start;   // folder or file name the chooser starts with
    // Name patterns, e.g. "*.bmp;*.jpg", or named entries, the first chosen at the start:
    // "Bilder (*.bmp *.jpg);;Alle Dateien (*)". Ignored for folders.
    QString filter;
};

class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows a box and returns the button the user pressed; closing the box answers Cancel
    // (No for a Yes/No question, Ok for a box with only OK).
    virtual MessageAnswer showBox(const MessageBoxRequest& box) = 0;
    // Returns the chosen file or folder, empty when the user cancelled.
    virtual QString chooseFile(const FileChooserRequest& request) = 0;
    // Opens the file with the program the desktop associates with it; an error when none could.
    virtual Status openWithDesktop(const QString& path) = 0;
    // Runs the dialog modally and returns its result code (QDialog::Accepted or Rejected).
    virtual int runModal(QDialog& dialog) = 0;
    // Sounds the desktop's tone of that kind (None: the plain warning tone).
    virtual void beep(MessageIcon tone = MessageIcon::None);

    // The process-wide service; the Qt service unless another one is installed.
    static MessageService& current();
    // Installs a service (nullptr restores the Qt service) and returns the one it replaces.
    static MessageService* install(MessageService* service);
};

// Shorthands over the current service.
void infoBox(const QString& title, const QString& text);
MessageAnswer questionBox(const QString& title, const QString& text,
                          MessageButtons buttons = MessageButtons::YesNo,
                          MessageIcon icon = MessageIcon::Question);

} // namespace platform::gui
