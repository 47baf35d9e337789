// dbftool's index commands.
#include "tools/dbftool_index.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/key_compiler.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "tools/dbftool.h"

#include <fstream>

namespace tools {
namespace {

using platform::Error;
using platform::describe;
using platform::Result;
using platform::Status;
using namespace platform::dbf;
using platform::runtime::CodePage;
using platform::runtime::Value;
using platform::runtime::ValueType;

// Only text goes through the code page conversion; the other types print as plain ASCII. An empty
// date prints as an empty string, and a type without a case here prints as NIL.
std::string valueText(const Value& value, CodePage cp)
{
    switch (value.type()) {
    case ValueType::Text:
        return platform::runtime::toUtf8(value.asText(), cp);
    case ValueType::Number: {
        const std::string s = platform::runtime::str(value.asNumber(), value.strWidth(), value.strDecimals());
        // Strips the left padding: "   12.50" has its first non-blank at 3 and gives "12.50". For
        // a string of blanks the search returns npos, which min() cuts to the size, so substr
        // yields "" instead of throwing.
        return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
    }
    case ValueType::Date:
        return value.asDate().isEmpty() ? std::string() : value.asDate().toKey();
    case ValueType::Logic:
        return value.asLogic() ? "T" : "F";
    default:
        return "NIL";
    }
}

} // namespace

// Turns an index that could not be attached into a failed open, so seek and eval stop before they
// read a row. reindex opens the table directly instead, to give its own message for that case.
Result<std::unique_ptr<Table>> DbfToolIndex::openTable(const std::string& file, const OpenOptions& options)
{
    auto table = Table::open(file, options);
    if (!table)
        return table.error();
    if ((*table)->indexError())
        return *(*table)->indexError();
    return table;
}

// Hands the status back so that a caller can report and return in one statement.
int DbfToolIndex::fail(int status, const std::string& message)
{
    m_err << "dbftool: " << message << "\n";
    return status;
}

// Needs at least one argument, since args[0] is read directly. check and reindex match only with
// exactly one file; with another count they give nullopt, just like an unknown command. seek and
// eval count their own arguments and print their own usage line.
std::optional<int> DbfToolIndex::run(const std::vector<std::string>& args)
{
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "seek")
        return seek(rest);
    if (command == "eval")
        return eval(rest);
    if (command == "check" && rest.size() == 1)
        return check(rest[0]);
    if (command == "reindex" && rest.size() == 1)
        return reindex(rest[0]);
    return std::nullopt;
}

int DbfToolIndex::seek(const std::vector<std::string>& args)
{
    std::string file, tagName, keyFile;
    std::optional<std::string> key;
    bool soft = false, last = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--soft")
            soft = true;
        else if (args[i] == "--last")
            last = true;
        else if (args[i] == "--tag" && i + 1 < args.size())
            tagName = args[++i];
        else if (args[i] == "--keys" && i + 1 < args.size())
            keyFile = args[++i];
        else if (file.empty())
            file = args[i];
        else if (!key)
            key = args[i];
        else
            return fail(DbfTool::kUsageOrFileError, "seek: too many arguments");
    }
    // The two sides of the comparison are equal when both KEY and --keys are given or neither is,
    // so exactly one must be present. Because key is an optional, an empty string on the command
    // line still counts as a key.
    if (file.empty() || tagName.empty() || (key.has_value() == !keyFile.empty()))
        return fail(DbfTool::kUsageOrFileError, "usage: dbftool seek FILE --tag NAME [--soft] [--last] KEY|--keys KEYFILE");
    auto table = openTable(file, OpenOptions{.readOnly = true, .deletedHidden = true});
    if (!table)
        return fail(DbfTool::kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    // A table without an index and one whose index is not a CdxIndex both leave this pointer null,
    // so both end in the "no such tag" message below.
    auto* index = dynamic_cast<CdxIndex*>(t.index());
    CdxTag* tag = index ? index->findTag(tagName) : nullptr;
    if (!tag)
        return fail(DbfTool::kUsageOrFileError, "no such tag: " + tagName);
    CdxOrder& order = *index->orderOf(*tag);
    std::vector<std::string> keys;
    if (key) {
        keys.push_back(*key);
    } else {
        std::ifstream in(keyFile, std::ios::binary);
        if (!in)
            return fail(DbfTool::kUsageOrFileError, "cannot read file " + keyFile);
        // The file is read in binary, so a CR before the line end is removed here and CRLF and LF
        // files give the same keys. Empty lines stay in as empty keys, which keeps output line n
        // paired with key line n.
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            keys.push_back(line);
        }
    }
    // Results are collected and printed only after the last key. If the third key fails to convert
    // or encode, nothing appears on the output, not even the first two record numbers.
    std::string output;
    for (const std::string& text : keys) {
        // Arguments and key files are UTF-8, so the text is first brought into the table's code
        // page and then encoded for the tag's key type. Searching with the UTF-8 bytes would miss
        // keys with umlauts.
        auto bytes = platform::runtime::fromUtf8(text, t.header().textCodePage());
        if (!bytes)
            return fail(DbfTool::kUsageOrFileError, describe(bytes.error()));
        auto encoded = KeyEncoder::fromText(*bytes, tag->keyType());
        if (!encoded)
            return fail(DbfTool::kUsageOrFileError, describe(encoded.error()));
        auto found = t.seek(order, *encoded, soft, last);
        if (!found)
            return fail(DbfTool::kUsageOrFileError, describe(found.error()));
        // The conditional applies to the whole || expression. A miss without --soft prints 0; with
        // --soft it prints the record the search stopped at, or 0 when that is the end of the
        // table.
        const std::uint32_t recno = t.eof() || (!*found && !soft) ? 0 : t.recno();
        output += std::to_string(recno);
        output += '\n';
    }
    m_out << output;
    return DbfTool::kOk;
}

// Prints one "recno, tab, value" line per record while it walks the table. Unlike seek it does not
// hold output back, so rows before a failing record are already printed when the error is
// reported.
int DbfToolIndex::eval(const std::vector<std::string>& args)
{
    std::string file, text, tagName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--tag" && i + 1 < args.size())
            tagName = args[++i];
        else if (file.empty())
            file = args[i];
        else if (text.empty())
            text = args[i];
        else
            return fail(DbfTool::kUsageOrFileError, "eval: too many arguments");
    }
    if (file.empty() || text.empty())
        return fail(DbfTool::kUsageOrFileError, "usage: dbftool eval FILE EXPR [--tag NAME]");
    auto table = openTable(file, OpenOptions{.readOnly = true, .deletedHidden = true});
    if (!table)
        return fail(DbfTool::kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    const CodePage cp = t.header().textCodePage();
    const platform::xbase::RecordLayout layout = KeyCompiler::layoutOf(t.header());
    // The expression is compiled in the table's code page, so its string literals have the same
    // encoding as the field bytes they meet. valueText converts text results back to UTF-8.
    auto utf8Free = platform::runtime::fromUtf8(text, cp);
    if (!utf8Free)
        return fail(DbfTool::kUsageOrFileError, describe(utf8Free.error()));
    auto expression = platform::xbase::Expression::compile(*utf8Free, layout);
    if (!expression)
        return fail(DbfTool::kUsageOrFileError, describe(expression.error()));
    // Without --tag the order stays as openTable left it. The order must be set before goTop,
    // which picks the first record by it.
    if (!tagName.empty()) {
        if (!t.index())
            return fail(DbfTool::kUsageOrFileError, "table has no index: " + file);
        auto order = t.index()->order(tagName);
        if (!order)
            return fail(DbfTool::kUsageOrFileError, describe(order.error()));
        t.setOrder(*order);
    }
    platform::xbase::RawRecord raw;
    Status moved = t.goTop();
    // The loop ends either at the end of the table or on a failed move. The test after it tells
    // the two apart; without it, a read error halfway would look like a complete listing.
    for (; moved.ok() && !t.eof(); moved = t.skip()) {
        // The raw record must be set again after each move, so that both the bytes and the record
        // number belong to the current row.
        raw.set(t.record().bytes().data(), t.recno());
        auto value = expression->evaluate(raw);
        if (!value)
            return fail(DbfTool::kUsageOrFileError, "record " + std::to_string(t.recno()) + ": " + describe(value.error()));
        m_out << t.recno() << "\t" << valueText(*value, cp) << "\n";
    }
    if (!moved)
        return fail(DbfTool::kUsageOrFileError, describe(moved.error()));
    return DbfTool::kOk;
}

int DbfToolIndex::check(const std::string& file)
{
    Status checked = TableCheck::run(file);
    if (checked)
        return DbfTool::kOk;
    const platform::ErrorCode code = checked.error().code;
    // NotFound has two readings. If the table file itself can't be found, that is a file error
    // with status 2; if the file is there, something the check looked for is missing, which is a
    // failed check with status 1.
    const bool fileError = code == platform::ErrorCode::IoError || code == platform::ErrorCode::ReadOnly ||
                           code == platform::ErrorCode::Locked ||
                           (code == platform::ErrorCode::NotFound && !FileFinder::find(file));
    if (fileError)
        return fail(DbfTool::kUsageOrFileError, describe(checked.error()));
    return fail(DbfTool::kCheckFailed, "check failed: " + describe(checked.error()));
}

int DbfToolIndex::reindex(const std::string& file)
{
    auto table = Table::open(file, OpenOptions{.exclusive = true});
    if (!table)
        return fail(DbfTool::kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    if (t.structuralIndexPath().empty())
        return fail(DbfTool::kUsageOrFileError, "table has no index: " + file);
    // The rebuild takes its tag definitions from the existing index, so an index that can't be
    // read stops it here. The path is tested first to give a table without any index its own
    // message.
    if (t.indexError())
        return fail(DbfTool::kUsageOrFileError, "cannot read the tag definitions: " + describe(*t.indexError()));
    if (Status s = TableMaintenance::reindex(t); !s)
        return fail(DbfTool::kUsageOrFileError, describe(s.error()));
    return DbfTool::kOk;
}

} // namespace tools
