/*
 * Parses the text of a schema into field and tag definitions, line by line. SchemaFile::parse
 * splits each line into words and hands those that start with TAG to parseTag, which reads on from
 * the same stream. The first bad line ends the parse with an error, so no partial schema is
 * returned.
 */
#include "tools/schema_file.h"

#include "platform/runtime/ascii_case.h"

#include <sstream>

namespace tools {

namespace {

using platform::ErrorCode;
using platform::makeError;

// Expects the stream just behind the word TAG. Name and key are split at blanks, so a key
// expression can't contain any.
platform::Result<platform::dbf::TagDefinition> parseTag(std::istringstream& words, const std::string& context)
{
    platform::dbf::TagDefinition tag;
    if (!(words >> tag.name >> tag.key))
        return makeError(ErrorCode::InvalidArgument, "TAG needs a name and a key expression", context);
    std::string word;
    while (words >> word) {
        const std::string w = platform::runtime::upperAscii(word);
        if (w == "DESCENDING") {
            tag.descending = true;
        } else if (w == "UNIQUE") {
            tag.unique = true;
        } else if (w == "FOR") {
            // FOR takes the rest of the line and must come last: in "FOR A>1 UNIQUE" the word
            // UNIQUE becomes part of the condition.
            std::getline(words, tag.forExpr);
            tag.forExpr.erase(0, tag.forExpr.find_first_not_of(' '));
            if (tag.forExpr.empty())
                return makeError(ErrorCode::InvalidArgument, "FOR needs an expression", context);
        } else {
            return makeError(ErrorCode::InvalidArgument, "unknown word " + word, context);
        }
    }
    return tag;
}

} // namespace

platform::Result<SchemaFile> SchemaFile::parse(const std::string& text)
{
    SchemaFile schema;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        const std::string context = "schema line " + std::to_string(number);
        // Matches in any case, so a field can't be called TAG.
        if (platform::runtime::upperAscii(first) == "TAG") {
            auto tag = parseTag(words, context);
            if (!tag)
                return tag.error();
            schema.tags.push_back(std::move(*tag));
            continue;
        }
        std::string type;
        long length = -1, decimals = -1;
        std::string rest;
        // Reading a fifth word must fail, or the line is refused. The limit of 255 keeps decimals
        // within the uint8_t cast below.
        if (!(words >> type >> length >> decimals) || (words >> rest) || type.size() != 1 || length < 0 ||
            length > 65535 || decimals < 0 || decimals > 255)
            return makeError(ErrorCode::InvalidArgument, "expected NAME TYPE LEN DEC", context);
        schema.fields.push_back({first, platform::runtime::upperAscii(type[0]),
                                 static_cast<std::uint32_t>(length), static_cast<std::uint8_t>(decimals)});
    }
    return schema;
}

} // namespace tools
