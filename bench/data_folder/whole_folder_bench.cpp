// Whole-folder work on data folders of two sizes, each step with its baselines in the same run:
// `cat` of the folder's files, `cp -r` of the folder and the driver's one-pass re-index.
//
//   whole_folder_bench make medium|large FOLDER   makes a data folder of that size (folder_generator.h)
//   whole_folder_bench run FOLDER [STEP...]       copies FOLDER beside it and runs the steps on the copy,
//                                                 each in a process of its own (its peak memory is the
//                                                 step's); the copy is removed afterwards
//   whole_folder_bench step STEP FOLDER           one step in this process (used by run)
// Steps: folder_steps.h. Goals: 10 x the data at most 11 x the time; peak memory at most 1 GB on
// the large folder; re-index within 1.5 x the driver's; reorganising within 4 x `cp -r` plus the
// driver's re-index; the dunning run at least 50 000 entries/s; the overview well under 0.2 s.
#include "bench/data_folder/folder_generator.h"
#include "bench/data_folder/folder_steps.h"
#include "db/base/checkregistry.h"
#include "db/database/database.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Measured {
    std::string title;
    bench::StepResult result;
    double peakMegabytes = 0;
};

// Runs `args` with its standard output into `output` (when given, else /dev/null); the wall time,
// and the peak memory of the process from its resource usage (pages of mapped table files count too).
bool spawnAndWait(const std::vector<std::string>& args, std::string* output, double& secondsTaken, double& peakMegabytes)
{
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        return false;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        if (output)
            output->append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    secondsTaken = double(clock.nsecsElapsed()) / 1e9;
    peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Measured baseline(const std::string& title, const std::vector<std::string>& args)
{
    Measured m{title, {}, 0};
    m.result.ok = spawnAndWait(args, nullptr, m.result.seconds, m.peakMegabytes);
    return m;
}

Measured stepInChild(const bench::FolderStep& step, const std::string& folder)
{
    Measured m{step.title, {}, 0};
    std::string output;
    double wall = 0;
    const bool exited = spawnAndWait({"/proc/self/exe", "step", step.name, folder}, &output, wall, m.peakMegabytes);
    const std::size_t at = output.rfind("RESULT ");
    if (at == std::string::npos) {
        m.result.note = exited ? "no result" : "the step's process failed";
        return m;
    }
    std::istringstream line(output.substr(at + 7));
    int ok = 0;
    line >> ok >> m.result.seconds >> m.result.items >> m.result.itemName;
    std::getline(line >> std::ws, m.result.note);
    m.result.ok = ok != 0 && exited;
    return m;
}

std::vector<std::string> filesOf(const QString& folder)
{
    std::vector<std::string> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(it.next().toStdString());
    return files;
}

void printTable(const std::vector<Measured>& rows)
{
    std::printf("%-46s %10s %9s %12s  %s\n", "step", "seconds", "peak MB", "items", "notes");
    for (const Measured& m : rows)
        std::printf("%-46s %10.3f %9.0f %12.0f  %s%s%s\n", m.title.c_str(), m.result.seconds, m.peakMegabytes,
                    m.result.items, m.result.itemName.c_str(), m.result.note.empty() ? "" : ", ",
                    m.result.ok ? m.result.note.c_str() : ("FAILED " + m.result.note).c_str());
    const auto seconds = [&](const std::string& title) {
        for (const Measured& m : rows)
            if (m.title.rfind(title, 0) == 0)
                return m.result.seconds;
        return 0.0;
    };
    const double driver = seconds("Re-index by the driver");
    const double copy = seconds("cp -r");
    const double reindex = seconds("\"Alle Indexdateien");
    const double reorganise = seconds("\"Reorganisieren");
    if (driver > 0 && reindex > 0)
        std::printf("re-index / driver re-index: %.2f (goal <= 1.5)\n", reindex / driver);
    if (driver > 0 && reorganise > 0)
        std::printf("reorganise / (cp -r + driver re-index): %.2f (goal <= 4)\n", reorganise / (copy + driver));
}

int run(const QString& folder, const std::vector<std::string>& only)
{
    const QString source = QDir(folder).absolutePath();
    const QString work = source + QStringLiteral(".work");
    QDir(work).removeRecursively();
    std::vector<Measured> rows;
    std::vector<std::string> cat{"cat"};
    for (const std::string& file : filesOf(source))
        cat.push_back(file);
    rows.push_back(baseline("cat of the folder's files", cat));
    rows.push_back(baseline("cp -r of the folder", {"cp", "-r", source.toStdString(), work.toStdString()}));
    for (const bench::FolderStep& step : bench::folderSteps()) {
        if (!only.empty() && std::find(only.begin(), only.end(), step.name) == only.end())
            continue;
        rows.push_back(stepInChild(step, work.toStdString()));
        std::fprintf(stderr, "%s: %.3f s\n", step.name, rows.back().result.seconds);
    }
    QDir(work).removeRecursively();
    printTable(rows);
    return 0;
}

int step(const std::string& name, const QString& folder)
{
    const bench::FolderStep* found = bench::findStep(name);
    if (!found) {
        std::cerr << "unknown step " << name << "\n";
        return 2;
    }
    const bench::StepResult r = found->run(folder);
    std::string note = r.note;
    for (char& c : note)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::printf("RESULT %d %.6f %.0f %s %s\n", r.ok ? 1 : 0, r.seconds, r.items,
                r.itemName.empty() ? "-" : r.itemName.c_str(), note.c_str());
    return 0;
}

int make(const std::string& size, const QString& folder)
{
    if (size != "medium" && size != "large") {
        std::cerr << "size: medium or large\n";
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const platform::Status made = bench::FolderGenerator::make(
        folder, size == "medium" ? bench::FolderSize::medium() : bench::FolderSize::scaled(10),
        [](const char* table) { std::fprintf(stderr, "%s done\n", table); });
    if (!made) {
        std::cerr << platform::describe(made.error()) << "\n";
        return 1;
    }
    std::fprintf(stderr, "made in %.1f s\n", double(clock.nsecsElapsed()) / 1e9);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The installer names a new folder in this station's settings file: a passing one here.
    const QTemporaryDir settings;
    if (!std::getenv("XDG_CONFIG_HOME"))
        setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 0);
    db::registerTableChecks(db::CheckRegistry::standard());
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "make")
        return make(args[1], QString::fromStdString(args[2]));
    if (args.size() >= 2 && args[0] == "run")
        return run(QString::fromStdString(args[1]), {args.begin() + 2, args.end()});
    if (args.size() == 3 && args[0] == "step")
        return step(args[1], QString::fromStdString(args[2]));
    std::cerr << "usage: whole_folder_bench make medium|large FOLDER | run FOLDER [STEP...] | step STEP FOLDER\n";
    return 2;
}
