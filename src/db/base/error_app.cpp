/*
 * Appends lines to the error log in the data folder and builds the text of such a line from a
 * chain of routines. Stations share the file, so creation is exclusive and entries go in append
 * mode. Only a failed creation shows a box; other failures just return false.
 */
#include "db/base/error_app.h"

#include "db/base/datafolder.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/codepage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace db {
namespace {

constexpr int kMaxLevels = 11;
const QString kLogName = QStringLiteral("ERROR_DBF.LOG");

QString germanDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Repeats until all bytes are out, since write may take only part: of 100 bytes with 60 taken, the
// next call starts at byte 60 with 40 left. An interrupted call is repeated; a result of 0 counts
// as failure and so cannot loop forever.
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int openRetrying(const std::string& path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Creates the log with its title line unless it exists. False (with the box) when it cannot.
bool createWithTitle(const std::string& path)
{
    // O_EXCL lets just one station create the file and write the title, even when several found it
    // absent at once.
    const int fd = openRetrying(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;  // another station was first
        platform::gui::infoBox(QStringLiteral("ERROR_APP"), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const std::string title = (kLogName + QStringLiteral(" ") + germanDate(QDate::currentDate())).toStdString() + "\r\n\r\n";
    const bool written = writeAll(fd, title);
    ::close(fd);
    return written;
}

} // namespace

bool ERROR_APP(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Converted before the file is touched, so text that fails here leaves no new log behind.
    auto bytes = platform::runtime::fromUtf8(text.toStdString(), platform::runtime::CodePage::Cp1252);
    if (!bytes)
        return false;
    const std::string path = dataFile(kLogName).toStdString();
    if (::access(path.c_str(), F_OK) != 0 && !createWithTitle(path))
        return false;
    const int fd = openRetrying(path, O_WRONLY | O_APPEND);
    if (fd < 0)
        return false;
    // Text and line end go out together, so an entry normally lands in one append.
    const bool written = writeAll(fd, *bytes + "\r\n");
    ::close(fd);
    return written;
}

// Formats date-time, then ", name:line" per level in the order given.
QString errorLogEntry(const QDateTime& when, const std::vector<RoutineLevel>& levels)
{
    QString entry = germanDate(when.date()) + QLatin1Char('-') + when.time().toString(QStringLiteral("HH:mm:ss"));
    int count = 0;
    for (const RoutineLevel& level : levels) {
        // "START" ends the chain and is not printed; without it the twelfth level stops the loop,
        // after 11 were added.
        if (level.name == "START" || count == kMaxLevels)
            break;
        entry += QStringLiteral(", ") + QString::fromStdString(level.name) + QLatin1Char(':') + QString::number(level.line);
        ++count;
    }
    return entry;
}

} // namespace db
