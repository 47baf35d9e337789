// Station processes of the tests of several stations at once: each runs a station program (its frame:
// tests/orders/station_main.h) on one data folder; all begin their steps together, and each one's
// step lines come back with the retry questions it answered set apart.
#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace telv::test {

struct StationOutput {
    int exitCode = -1;     // -1 when the station did not end in time
    QStringList steps;     // one line per step
    QStringList retried;   // the message of each retry question ("... Nochmal versuchen?") it was asked
};

class StationLaunch {
public:
    // Stations of `program` on the data folder `folder` (ending with a separator), `steps` steps each.
    StationLaunch(const QString& program, const std::string& folder, int steps);

    // Starts one more station on `document`; it waits for run().
    void start(const QString& document);
    // Lets every started station begin at once and returns their output, in the order they started.
    std::vector<StationOutput> run();

private:
    QString m_program;
    QString m_folder;
    int m_steps;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace telv::test
