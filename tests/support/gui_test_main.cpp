// Main for GUI tests: a QApplication on the offscreen platform unless a display is asked for.
// A programmer error reported by the GUI layer (a command bound to no button, a control looked up
// by a wrong name) fails the running test.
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
    QApplication app(argc, argv);
    g_previousHandler = qInstallMessageHandler(failOnProgrammerError);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
