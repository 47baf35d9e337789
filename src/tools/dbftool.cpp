/*
 * Turns one command line into one operation on a DBF table and returns its outcome as an exit
 * status, with results on m_out and errors on m_err. run() offers the arguments to DbfToolIndex
 * first and handles the remaining commands itself. Field values pass through cellText on the way
 * out and putCell on the way in, which also convert text between the table's code page and UTF-8.
 * The commands that change an existing table open it exclusively and close it explicitly, so that
 * an error on closing reaches the exit status.
 */
#include "tools/dbftool.h"

#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"
#include "tools/csv_reader.h"
#include "tools/dbftool_index.h"
#include "tools/schema_file.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace tools {

namespace {

using platform::Error;
using platform::describe;
using platform::Result;
using platform::Status;
using platform::dbf::FieldInfo;
using platform::dbf::OpenOptions;
using platform::dbf::RecordBuffer;
using platform::dbf::Table;
using platform::dbf::TableMaintenance;
using platform::runtime::CodePage;

std::string hexByte(unsigned value)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", value & 0xFF);
    return buf;
}

// Strips blanks only, not tabs; a value of nothing but blanks becomes empty.
std::string trimRight(std::string_view s)
{
    const std::size_t end = s.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1));
}

std::string trimBoth(std::string_view s)
{
    const std::size_t begin = s.find_first_not_of(' ');
    return begin == std::string_view::npos ? std::string() : trimRight(s.substr(begin));
}

// Memo text on one line: backslash, newline and carriage return escaped.
std::string escapeMemo(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // The backslash must be escaped as well, or a memo holding a backslash followed by n would
        // come back from unescapeMemo as a line break.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out.push_back(c);
    }
    return out;
}

// Reverses escapeMemo. Each backslash is consumed together with the character after it, so two
// backslashes and an n give one backslash and an n, not a line break. Before any other character
// the backslash is dropped, and a single one at the very end is kept.
std::string unescapeMemo(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[++i];
            out.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

Result<std::string> readWholeFile(const std::string& path)
{
    // Binary mode hands over the bytes as they are; CsvReader drops carriage returns outside
    // quotes itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return platform::makeError(platform::ErrorCode::NotFound, "cannot read file", path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Items are not trimmed. "A,,B" gives three items, the middle one empty, while a comma at the end
// adds none.
std::vector<std::string> splitComma(const std::string& list)
{
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(item);
    return out;
}

// The text `list` prints for one field of the current record.
Result<std::string> cellText(Table& table, std::size_t i, CodePage cp)
{
    const FieldInfo& f = table.fields()[i];
    const std::string_view raw = table.record().raw(i);
    switch (f.type) {
    case 'C':
        return platform::runtime::toUtf8(trimRight(raw), cp);
    case 'D': {
        auto d = table.getDate(i);
        if (!d)
            return d.error();
        return *d;
    }
    case 'L': {
        auto l = table.getLogical(i);
        if (!l)
            return l.error();
        // A logical without a value prints as nothing, which keeps it apart from F; putCell turns
        // an empty cell back into no value.
        return std::string(!l->has_value() ? "" : **l ? "T" : "F");
    }
    case 'M': {
        auto m = table.getMemo(i);
        if (!m)
            return m.error();
        return escapeMemo(platform::runtime::toUtf8(*m, cp));
    }
    default:
        // Numbers also come this way: their stored characters are printed without conversion, so
        // the digits are not rounded or reformatted.
        return trimBoth(raw);
    }
}

// Puts one CSV value into a record buffer; the checks of the field types apply.
Status putCell(RecordBuffer& record, std::size_t i, const std::string& cell, CodePage cp,
               std::map<std::size_t, std::string>& memos)
{
    using platform::ErrorCode;
    using platform::makeError;
    switch (record.header().fields()[i].type) {
    case 'C': {
        auto bytes = platform::runtime::fromUtf8(cell, cp);
        if (!bytes)
            return bytes.error();
        return record.setText(i, *bytes);
    }
    case 'N':
    case 'F': {
        // A blank cell means no value, not 0, and must be caught before the parser sees it.
        if (trimBoth(cell).empty())
            return record.setNumber(i, std::nullopt);
        auto n = platform::runtime::parseFieldNumber(cell);
        if (!n)
            return makeError(ErrorCode::InvalidArgument, "not a number: " + cell);
        return record.setNumber(i, *n);
    }
    case 'D':
        return record.setDate(i, trimBoth(cell));
    case 'L': {
        const std::string v = trimBoth(cell);
        if (v.empty())
            return record.setLogical(i, std::nullopt);
        if (v == "T" || v == "t" || v == "F" || v == "f")
            return record.setLogical(i, v == "T" || v == "t");
        return makeError(ErrorCode::InvalidArgument, "not a logical (T/F): " + cell);
    }
    case 'M': {
        auto bytes = platform::runtime::fromUtf8(unescapeMemo(cell), cp);
        if (!bytes)
            return bytes.error();
        // Memo text is not put into the record buffer. It is collected under its field index and
        // travels beside the record to appendAll.
        memos[i] = std::move(*bytes);
        return platform::success();
    }
    default:
        return makeError(ErrorCode::Unsupported, std::string("cannot fill fields of type ") +
                                                     record.header().fields()[i].type);
    }
}

} // namespace

// Returns the status it was given, so a caller can report and leave in one statement. append uses
// kCheckFailed when the content of the CSV file does not fit, and kUsageOrFileError for trouble
// with files or the table.
int DbfTool::fail(int status, const std::string& message)
{
    m_err << "dbftool: " << message << "\n";
    return status;
}

int DbfTool::usage()
{
    return fail(kUsageOrFileError,
                "usage: dbftool info FILE | list FILE [--tag NAME] [--fields A,B] [--deleted] |"
                " create FILE SCHEMA | append FILE CSV | pack FILE | zap FILE |"
                " seek FILE --tag NAME [--soft] [--last] KEY|--keys KEYFILE | eval FILE EXPR [--tag NAME] |"
                " check FILE | reindex FILE");
}

int DbfTool::run(const std::vector<std::string>& args)
{
    // Every command needs at least its name and a file; the test also keeps args[0] valid when the
    // list is empty.
    if (args.size() < 2)
        return usage();
    const std::string& command = args[0];
    // A status ends the run here, even when it reports a failure; no value means that the commands
    // below are tried.
    if (auto status = DbfToolIndex(m_out, m_err).run(args))
        return *status;
    // The argument count is part of the match, so "info" with two files falls through to the usage
    // text. Only list takes a variable number and checks them itself.
    if (command == "info" && args.size() == 2)
        return info(args[1]);
    if (command == "list")
        return list(std::vector<std::string>(args.begin() + 1, args.end()));
    if (command == "create" && args.size() == 3)
        return create(args[1], args[2]);
    if (command == "append" && args.size() == 3)
        return append(args[1], args[2]);
    if ((command == "pack" || command == "zap") && args.size() == 2)
        return packOrZap(args[1], command == "zap");
    return usage();
}

int DbfTool::info(const std::string& file)
{
    auto table = DbfToolIndex::openTable(file, OpenOptions{.readOnly = true});
    if (!table)
        return fail(kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    auto count = t.recordCount();
    if (!count)
        return fail(kUsageOrFileError, describe(count.error()));
    m_out << "records " << *count << "\n"
          << "version " << hexByte(t.header().version()) << "\n"
          << "codepage " << hexByte(t.header().codePage()) << "\n";
    for (const FieldInfo& f : t.fields())
        m_out << "field " << f.name << " " << f.type << " " << f.length << " " << int(f.decimals) << "\n";
    // A table without an index prints no tag lines and still succeeds.
    if (t.index()) {
        auto tags = t.index()->tags();
        if (!tags)
            return fail(kUsageOrFileError, describe(tags.error()));
        for (const auto& tag : *tags)
            m_out << "tag " << tag.name << " key=" << tag.key << " for=" << tag.forExpr
                  << " descending=" << tag.descending << " unique=" << tag.unique << " keys=" << tag.keys << "\n";
    }
    return kOk;
}

int DbfTool::list(const std::vector<std::string>& args)
{
    std::string file, tag, fieldList;
    bool withDeleted = false;
    // Options and file may come in any order, and a repeated option replaces the earlier value. An
    // option takes the next argument whatever it looks like: "--tag --deleted" asks for a tag
    // named --deleted. A "--tag" at the end, an unknown option or a second file name reaches the
    // last branch.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--deleted")
            withDeleted = true;
        else if (args[i] == "--tag" && i + 1 < args.size())
            tag = args[++i];
        else if (args[i] == "--fields" && i + 1 < args.size())
            fieldList = args[++i];
        else if (file.empty() && args[i].rfind("--", 0) != 0)
            file = args[i];
        else
            return usage();
    }
    if (file.empty())
        return usage();
    auto table = DbfToolIndex::openTable(file, OpenOptions{.readOnly = true, .deletedHidden = !withDeleted});
    if (!table)
        return fail(kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    // Field indices in output order: with --fields that is the order of the names given, and a
    // name given twice is printed twice.
    std::vector<std::size_t> columns;
    if (fieldList.empty()) {
        for (std::size_t i = 0; i < t.fields().size(); ++i)
            columns.push_back(i);
    } else {
        for (const std::string& name : splitComma(fieldList)) {
            auto i = t.fieldIndex(name);
            if (!i)
                return fail(kUsageOrFileError, describe(i.error()));
            columns.push_back(*i);
        }
    }
    if (!tag.empty()) {
        if (!t.index())
            return fail(kUsageOrFileError, "table has no index: " + file);
        auto order = t.index()->order(tag);
        if (!order)
            return fail(kUsageOrFileError, describe(order.error()));
        // The order is set before goTop(), so that the walk starts at the first record of the tag
        // and follows it.
        t.setOrder(*order);
    }
    const CodePage cp = t.header().textCodePage();
    Status moved = t.goTop();
    // The loop ends at the end of the table or on a failed move; the test of moved after it tells
    // the two apart. Lines printed before a failure stay in the output.
    for (; moved.ok() && !t.eof(); moved = t.skip()) {
        // The record number leads each line, with a star when the record is deleted: "7*", then a
        // tab before each value.
        m_out << t.recno() << (t.deleted() ? "*" : "");
        for (std::size_t i : columns) {
            auto cell = cellText(t, i, cp);
            if (!cell)
                return fail(kUsageOrFileError, "record " + std::to_string(t.recno()) + ": " + describe(cell.error()));
            m_out << "\t" << *cell;
        }
        m_out << "\n";
    }
    if (!moved)
        return fail(kUsageOrFileError, describe(moved.error()));
    return kOk;
}

int DbfTool::create(const std::string& file, const std::string& schemaPath)
{
    auto text = readWholeFile(schemaPath);
    if (!text)
        return fail(kUsageOrFileError, describe(text.error()));
    auto schema = SchemaFile::parse(*text);
    if (!schema)
        return fail(kUsageOrFileError, describe(schema.error()));
    platform::dbf::CreateOptions options;
    // A structural index is asked for only when the schema defines tags.
    options.structuralIndex = !schema->tags.empty();
    if (Status ok = TableMaintenance::create(file, schema->fields, options, schema->tags); !ok)
        return fail(kUsageOrFileError, describe(ok.error()));
    return kOk;
}

int DbfTool::append(const std::string& file, const std::string& csvPath)
{
    auto text = readWholeFile(csvPath);
    if (!text)
        return fail(kUsageOrFileError, describe(text.error()));
    // Exclusive: no other station's records come between ours, so all of them or none are written.
    auto table = DbfToolIndex::openTable(file, OpenOptions{.exclusive = true});
    if (!table)
        return fail(kUsageOrFileError, describe(table.error()));
    Table& t = **table;
    const CodePage cp = t.header().textCodePage();
    CsvReader csv(std::move(*text));
    auto names = csv.next();
    if (!names)
        return fail(kCheckFailed, "CSV file has no header line");
    // Maps each CSV column to a field index, so the file may name the fields in its own order and
    // leave some out.
    std::vector<std::size_t> columns;
    for (const std::string& name : *names) {
        auto i = t.fieldIndex(trimBoth(name));
        if (!i)
            return fail(kCheckFailed, "line 1: " + describe(i.error()));
        columns.push_back(*i);
    }

    // Every row is checked before the first one is written: a bad value leaves the table as it was.
    std::vector<TableMaintenance::NewRecord> rows;
    while (auto values = csv.next()) {
        const std::string where = "line " + std::to_string(csv.line());
        // CsvReader returns an empty line as one empty field. In a file with a single column, a
        // row with an empty value looks the same and is skipped too.
        if (values->size() == 1 && values->front().empty())
            continue;
        if (values->size() != columns.size())
            return fail(kCheckFailed, where + ": expected " + std::to_string(columns.size()) + " values");
        // A fresh buffer for each row keeps values of the row before out of fields the CSV file
        // does not name.
        TableMaintenance::NewRecord row{RecordBuffer(t.header()), {}};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (Status ok = putCell(row.record, columns[c], (*values)[c], cp, row.memos); !ok)
                return fail(kCheckFailed, where + ": field " + t.fields()[columns[c]].name + ": " + ok.error().message);
        }
        rows.push_back(std::move(row));
    }
    if (Status ok = TableMaintenance::appendAll(t, rows); !ok)
        return fail(kUsageOrFileError, describe(ok.error()));
    // Closed here for the sake of its result: an error at this point makes the command fail.
    if (Status ok = t.close(); !ok)
        return fail(kUsageOrFileError, describe(ok.error()));
    return kOk;
}

int DbfTool::packOrZap(const std::string& file, bool zap)
{
    auto table = DbfToolIndex::openTable(file, OpenOptions{.exclusive = true});
    if (!table)
        return fail(kUsageOrFileError, describe(table.error()));
    Status ok = zap ? TableMaintenance::zap(**table) : TableMaintenance::pack(**table);
    // Closes only after success, so that the first error is the one reported and is not
    // overwritten by the result of close().
    if (ok)
        ok = (*table)->close();
    if (!ok)
        return fail(kUsageOrFileError, describe(ok.error()));
    return kOk;
}

} // namespace tools
