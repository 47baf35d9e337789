/*
 * Starts station processes that wait for a line on standard input, then releases them together and
 * sorts what they print into steps and retry questions. Call start() for each station before
 * run(), which writes to every process before it waits for the first, so that their work overlaps.
 * Results keep the order of the start() calls.
 */
#include "station_launch.h"

#include <gtest/gtest.h>

namespace telv::test {

namespace {

constexpr int kStartMs = 10000;
constexpr int kFinishMs = 300000;

// A retry question prints as two lines: "BOX Achtung!|<message>\r" and "Nochmal versuchen?".
StationOutput outputOf(QProcess& process)
{
    const QLatin1String box("BOX Achtung!|");
    const QLatin1String question("Nochmal versuchen?");
    StationOutput output;
    output.exitCode = process.exitCode();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // With the lines "BOX Achtung!|Gesperrt\r" and "Nochmal versuchen?" the message stored is
        // "Gesperrt", and both lines are consumed. A box without the question right after it stays
        // a step.
        if (lines[i].startsWith(box) && i + 1 < lines.size() && lines[i + 1] == question) {
            output.retried.push_back(lines[i].mid(box.size()).chopped(lines[i].endsWith(QLatin1Char('\r')) ? 1 : 0));
            ++i;
        } else {
            output.steps.push_back(lines[i]);
        }
    }
    return output;
}

} // namespace

StationLaunch::StationLaunch(const QString& program, const std::string& folder, int steps)
    : m_program(program), m_folder(QString::fromStdString(folder)), m_steps(steps)
{
}

void StationLaunch::start(const QString& document)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_program);
    process->setArguments({m_folder, document, QString::number(m_steps)});
    process->start();
    EXPECT_TRUE(process->waitForStarted(kStartMs)) << m_program.toStdString();
    m_processes.push_back(std::move(process));
}

std::vector<StationOutput> StationLaunch::run()
{
    for (auto& process : m_processes) {
        process->write("go\n");
        EXPECT_TRUE(process->waitForBytesWritten(kStartMs));
    }
    std::vector<StationOutput> outputs;
    for (auto& process : m_processes) {
        const bool finished = process->waitForFinished(kFinishMs);
        EXPECT_TRUE(finished) << "a station did not end";
        outputs.push_back(finished ? outputOf(*process) : StationOutput{});
    }
    // Destroying a QProcess kills a station still running after the time limit, and the emptied
    // list lets start() begin a new round.
    m_processes.clear();
    return outputs;
}

} // namespace telv::test
