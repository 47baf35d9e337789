// Fuzz target: any bytes given as a report file are read as a report or refused as damaged, never a
// crash; a report that reads writes a text that reads back as the same report.
#include "platform/report/report_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto file = platform::report::ReportFile::parse(bytes, QStringLiteral("fuzz.rpt"));
    if (!file)
        return 0;
    auto again = platform::report::ReportFile::parse(platform::report::ReportFile::serialize(file->model()),
                                                     QStringLiteral("fuzz.rpt"));
    if (!again || !(again->model() == file->model()))
        std::abort();
    return 0;
}
