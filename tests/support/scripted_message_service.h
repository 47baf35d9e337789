// A message service for tests: answers boxes, choosers, desktop opens and modal dialogs from a queue
// of expectations and records every call. A call the test did not expect fails the test, and so do
// expectations still queued when the service is destroyed (or verify() runs).
#pragma once

#include "platform/gui/message_service.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace telv::test {

enum class InteractionKind { Box, Chooser, Open, Dialog };

// One call made to the service, as the code under test made it.
struct Interaction {
    InteractionKind kind = InteractionKind::Box;
    QString title{};  // box or chooser title, dialog caption
    QString text{};   // box text; opened path; dialog form name; chooser start
    platform::gui::MessageButtons buttons = platform::gui::MessageButtons::Ok;
    platform::gui::MessageIcon icon = platform::gui::MessageIcon::None;
    platform::gui::ChooserMode chooserMode = platform::gui::ChooserMode::OpenFile;
};

class ScriptedMessageService : public platform::gui::MessageService {
public:
    // Installs itself as the current service; the destructor restores the previous one.
    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    // The next call is a box with this title and text; it is answered with `answer`.
    ScriptedMessageService& expectBox(const QString& title, const QString& text,
                                      platform::gui::MessageAnswer answer = platform::gui::MessageAnswer::Ok);
    // The same for a box whose text begins with `beginning` (the rest names a fault found at run time).
    ScriptedMessageService& expectBoxBeginning(const QString& title, const QString& beginning,
                                               platform::gui::MessageAnswer answer = platform::gui::MessageAnswer::Ok);
    // The next call is a file or folder chooser; it returns `answer` (empty = cancelled).
    ScriptedMessageService& expectChooser(const QString& answer);
    // The next call opens `path` with the desktop; `opens` says whether a program was found.
    ScriptedMessageService& expectOpen(const QString& path, bool opens = true);
    // The next call runs the modal dialog of form `formName`; `drive` plays the user (for example
    // selects an entry and calls the OK command). The dialog's result code is returned.
    ScriptedMessageService& expectDialog(const QString& formName, std::function<void(QDialog&)> drive);
    // The same with the dialog's own class: expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) {...}).
    template <class Dialog>
    ScriptedMessageService& expectDialog(const QString& formName, std::function<void(Dialog&)> drive)
    {
        return expectDialog(formName, [drive = std::move(drive), formName](QDialog& dialog) {
            if (auto* typed = dynamic_cast<Dialog*>(&dialog))
                drive(*typed);
            else
                failWrongDialogClass(formName);
        });
    }

    const std::vector<Interaction>& interactions() const { return m_log; }
    // How often the warning tone sounded, and the kind of each tone in order.
    int beeps() const { return int(m_tones.size()); }
    const std::vector<platform::gui::MessageIcon>& tones() const { return m_tones; }
    // Fails the test for every expectation not yet consumed and forgets them.
    void verify();

    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override;
    QString chooseFile(const platform::gui::FileChooserRequest& request) override;
    platform::Status openWithDesktop(const QString& path) override;
    int runModal(QDialog& dialog) override;
    void beep(platform::gui::MessageIcon tone = platform::gui::MessageIcon::None) override { m_tones.push_back(tone); }

private:
    static void failWrongDialogClass(const QString& formName);

    struct Expectation {
        InteractionKind kind = InteractionKind::Box;
        QString title{};
        QString text{};
        platform::gui::MessageAnswer answer = platform::gui::MessageAnswer::Ok;
        QString choice{};
        bool opens = true;
        std::function<void(QDialog&)> drive{};
        bool textIsPrefix = false;
    };

    // The next expectation when it is of `kind`; a test failure (describing `call`) otherwise.
    std::optional<Expectation> take(InteractionKind kind, const QString& call);

    platform::gui::MessageService* m_previous = nullptr;
    std::deque<Expectation> m_expected;
    std::vector<Interaction> m_log;
    std::vector<platform::gui::MessageIcon> m_tones;
};

} // namespace telv::test
