/*
 * Plays the user in a test: the test queues the expected boxes, file choosers, opened files and
 * dialogs in the order they should come, and a call from the program takes the front entry, is
 * compared with it and gets the scripted reply. Each of the four entry points logs the call first
 * and then asks take(), the one place where a call is matched to the queue. A call without a
 * fitting entry is recorded as a test failure and answered as a user who backs out would, so the
 * program under test can run on.
 */
#include "scripted_message_service.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace telv::test {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;

namespace {

const char* kindName(InteractionKind kind)
{
    switch (kind) {
    case InteractionKind::Box: return "message box";
    case InteractionKind::Chooser: return "file chooser";
    case InteractionKind::Open: return "desktop open";
    case InteractionKind::Dialog: return "modal dialog";
    }
    return "?";
}

bool answerFits(MessageAnswer answer, MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel: return answer != MessageAnswer::Ok;
    }
    return false;
}

// What a user closing the box without choosing would answer.
MessageAnswer closedAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

} // namespace

// Replaces the current service and remembers it for the destructor. Services may be nested, as a
// test's own one is within the one in the test program's main, but must go in reverse order, or a
// pointer to a destroyed service is installed again.
ScriptedMessageService::ScriptedMessageService()
    : m_previous(MessageService::install(this))
{
}

ScriptedMessageService::~ScriptedMessageService()
{
    MessageService::install(m_previous);
    verify();
}

ScriptedMessageService& ScriptedMessageService::expectBoxBeginning(const QString& title, const QString& beginning,
                                                                   MessageAnswer answer)
{
    expectBox(title, beginning, answer);
    // expectBox has just appended the entry, so back() is the one to mark.
    m_expected.back().textIsPrefix = true;
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectBox(const QString& title, const QString& text, MessageAnswer answer)
{
    Expectation e{InteractionKind::Box, title, text};
    e.answer = answer;
    m_expected.push_back(std::move(e));
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectChooser(const QString& answer)
{
    Expectation e{InteractionKind::Chooser, {}, {}};
    e.choice = answer;
    m_expected.push_back(std::move(e));
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectOpen(const QString& path, bool opens)
{
    Expectation e{InteractionKind::Open, {}, path};
    e.opens = opens;
    m_expected.push_back(std::move(e));
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectDialog(const QString& formName, std::function<void(QDialog&)> drive)
{
    Expectation e{InteractionKind::Dialog, {}, formName};
    e.drive = std::move(drive);
    m_expected.push_back(std::move(e));
    return *this;
}

void ScriptedMessageService::failWrongDialogClass(const QString& formName)
{
    ADD_FAILURE() << "dialog " << formName.toStdString() << " is not of the class the script drives";
}

void ScriptedMessageService::verify()
{
    for (const Expectation& e : m_expected)
        ADD_FAILURE() << "expected " << kindName(e.kind) << " never came: title \"" << e.title.toStdString()
                      << "\", text \"" << e.text.toStdString() << "\"";
    // Emptied so that the destructor does not report the same entries again after a test has
    // called verify() itself.
    m_expected.clear();
}

std::optional<ScriptedMessageService::Expectation> ScriptedMessageService::take(InteractionKind kind, const QString& call)
{
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << call.toStdString();
        return std::nullopt;
    }
    Expectation e = std::move(m_expected.front());
    // The entry is used up even when the kind is wrong. With a chooser and then a box queued, an
    // early box takes the chooser's entry and fails; the next box then meets its own entry.
    m_expected.pop_front();
    if (e.kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << " (" << call.toStdString() << "), the test expected a "
                      << kindName(e.kind) << " \"" << e.text.toStdString() << "\"";
        return std::nullopt;
    }
    return e;
}

MessageAnswer ScriptedMessageService::showBox(const platform::gui::MessageBoxRequest& box)
{
    m_log.push_back({InteractionKind::Box, box.title, box.text, box.buttons, box.icon});
    auto e = take(InteractionKind::Box, box.title + " / " + box.text);
    if (!e)
        return closedAnswer(box.buttons);
    // A differing title or text fails the test but does not stop the call; a fitting scripted
    // answer is still given.
    EXPECT_EQ(e->title.toStdString(), box.title.toStdString()) << "box title";
    if (e->textIsPrefix)
        EXPECT_TRUE(box.text.startsWith(e->text)) << "box text \"" << box.text.toStdString() << "\" begins otherwise than \""
                                                  << e->text.toStdString() << "\"";
    else
        EXPECT_EQ(e->text.toStdString(), box.text.toStdString()) << "box text";
    // An answer the box has no button for, such as Yes on an Ok box, never reaches the caller.
    if (!answerFits(e->answer, box.buttons)) {
        ADD_FAILURE() << "scripted answer is not one of the box's buttons: " << box.text.toStdString();
        return closedAnswer(box.buttons);
    }
    return e->answer;
}

QString ScriptedMessageService::chooseFile(const platform::gui::FileChooserRequest& request)
{
    Interaction call{InteractionKind::Chooser, request.title, request.start};
    call.chooserMode = request.mode;
    m_log.push_back(call);
    auto e = take(InteractionKind::Chooser, request.title);
    return e ? e->choice : QString();
}

platform::Status ScriptedMessageService::openWithDesktop(const QString& path)
{
    m_log.push_back({InteractionKind::Open, {}, path});
    auto e = take(InteractionKind::Open, path);
    if (e) {
        EXPECT_EQ(e->text.toStdString(), path.toStdString()) << "opened path";
    }
    // An unexpected open and one scripted with opens false both end in the same error.
    if (e && e->opens)
        return platform::success();
    return platform::makeError(platform::ErrorCode::Unsupported, "no program opens this file", path.toStdString());
}

int ScriptedMessageService::runModal(QDialog& dialog)
{
    m_log.push_back({InteractionKind::Dialog, dialog.windowTitle(), dialog.objectName()});
    // Clears the result of an earlier run, so a dialog hidden without accept() or done() counts as
    // rejected.
    dialog.setResult(QDialog::Rejected);
    auto e = take(InteractionKind::Dialog, dialog.objectName());
    if (!e)
        return QDialog::Rejected;
    EXPECT_EQ(e->text.toStdString(), dialog.objectName().toStdString()) << "dialog form";
    // show() returns at once, so no nested event loop blocks the test; drive acts on the visible
    // dialog and has to close it before returning.
    dialog.show();
    if (e->drive)
        e->drive(dialog);
    // Also reached when no drive was scripted and nothing else closed the dialog.
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the scripted user left dialog " << dialog.objectName().toStdString() << " open";
        dialog.hide();
        return QDialog::Rejected;
    }
    return dialog.result();
}

} // namespace telv::test
