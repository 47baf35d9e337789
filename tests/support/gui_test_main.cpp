// Main for GUI tests: a QApplication on the offscreen platform unless a display is asked for, with
// Qt's own texts in German as in the programs and a configuration folder of its own.
// A programmer error reported by the GUI layer (a command bound to no button, a control looked up
// by a wrong name) fails the running test, and so does a box or dialog while the test has no
// scripted message service of its own (instead of waiting for a user who never comes).
#include "platform/gui/german_qt_texts.h"
#include "scripted_message_service.h"
#include "station_settings.h"

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void failOnProgrammerError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "telv.programmer-error") == 0)
        ADD_FAILURE() << "programmer error: " << message.toStdString();
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    telv::test::useTemporaryConfigFolder();
    QApplication app(argc, argv);
    platform::gui::installGermanQtTexts(app);
    g_previousHandler = qInstallMessageHandler(failOnProgrammerError);
    telv::test::ScriptedMessageService expectingNothing;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
