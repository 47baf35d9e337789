// The frame of a benchmark program: a Qt application, offscreen unless the environment names a
// platform, and the message service that answers boxes while the benchmarks run.
#pragma once

#include "platform/gui/message_service.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace bench {

class QtBenchmarks {
public:
    QtBenchmarks(int& argc, char** argv) : m_platform(chosenPlatform()), m_app(argc, argv), m_argc(argc), m_argv(argv) {}

    // Runs the benchmarks the command line selects with `answering` (the Qt service when none).
    int run(platform::gui::MessageService* answering = nullptr)
    {
        platform::gui::MessageService::install(answering);
        benchmark::Initialize(&m_argc, m_argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        platform::gui::MessageService::install(nullptr);
        return 0;
    }

private:
    static bool chosenPlatform()
    {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return true;
    }

    bool m_platform;  // set before the application reads it
    QApplication m_app;
    int& m_argc;
    char** m_argv;
};

} // namespace bench
