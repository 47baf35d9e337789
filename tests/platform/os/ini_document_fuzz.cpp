// Settings files come from other machines: any bytes must parse, give back the same bytes, and
// take a write that reads back.
#include "platform/os/ini_document.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = platform::os::IniDocument::parse(text);
    if (doc.text() != text)
        std::abort();
    for (const auto& key : doc.keys("DBF"))
        (void)doc.value("dbf", key);
    if (doc.setValue("DBF", "PATH", "/srv/daten/").ok()) {
        const auto reread = platform::os::IniDocument::parse(doc.text());
        if (reread.value("dbf", "path") != "/srv/daten/")
            std::abort();
    }
    doc.removeSection("Bilder");
    return 0;
}
