#include "platform/os/ini_document.h"

#include "platform/runtime/codepage.h"

#include <algorithm>

namespace platform::os {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               using platform::runtime::CodePage;
               using platform::runtime::toUpper;
               return toUpper(static_cast<unsigned char>(x), CodePage::Cp1252) ==
                      toUpper(static_cast<unsigned char>(y), CodePage::Cp1252);
           });
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    return trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line, or nullopt for comments and lines without '='.
std::optional<KeyLine> keyLine(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '[')
        return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimmed(t.substr(0, eq)), trimmed(t.substr(eq + 1))};
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

IniDocument IniDocument::parse(std::string_view text)
{
    IniDocument doc;
    if (text.empty())
        return doc;
    const auto firstBreak = text.find('\n');
    doc.m_lineEnd = (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
                        ? "\r\n"
                        : "\n";
    doc.m_endsWithLineEnd = text.back() == '\n';
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto nl = text.find('\n', pos);
        auto line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        doc.m_lines.emplace_back(line);
        if (nl == std::string_view::npos)
            break;
        pos = nl + 1;
    }
    return doc;
}

std::string IniDocument::text() const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        if (i + 1 < m_lines.size() || m_endsWithLineEnd)
            out += m_lineEnd;
    }
    return out;
}

std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section, std::size_t from) const
{
    for (std::size_t i = from; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !headerName(m_lines[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Range& range, std::string_view key) const
{
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto kv = keyLine(m_lines[i]);
        if (kv && sameName(kv->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(trimmed(section));
    if (!range)
        return std::nullopt;
    const auto line = findKey(*range, trimmed(key));
    if (!line)
        return std::nullopt;
    return std::string(keyLine(m_lines[*line])->value);
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> names;
    const auto range = findSection(trimmed(section));
    if (!range)
        return names;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (const auto kv = keyLine(m_lines[i]))
            names.emplace_back(kv->key);
    }
    return names;
}

Status IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto s = trimmed(section);
    const auto k = trimmed(key);
    if (s.empty() || hasLineBreak(s) || s.find(']') != std::string_view::npos)
        return makeError(ErrorCode::InvalidArgument, "section name not allowed in a settings file",
                         std::string(section));
    if (k.empty() || hasLineBreak(k) || k.find('=') != std::string_view::npos || k.front() == ';' ||
        k.front() == '[')
        return makeError(ErrorCode::InvalidArgument, "key name not allowed in a settings file", std::string(key));
    if (hasLineBreak(value))
        return makeError(ErrorCode::InvalidArgument, "a settings value cannot hold a line break", std::string(key));

    const auto range = findSection(s);
    if (!range) {
        m_lines.push_back("[" + std::string(s) + "]");
        m_lines.push_back(std::string(k) + "=" + std::string(value));
        m_endsWithLineEnd = true;
        return success();
    }
    if (const auto line = findKey(*range, k)) {
        const auto existing = keyLine(m_lines[*line])->key;
        m_lines[*line] = std::string(existing) + "=" + std::string(value);
        return success();
    }
    // After the section's last non-blank line, so blank lines that separate sections stay between them.
    std::size_t at = range->end;
    while (at > range->header + 1 && trimmed(m_lines[at - 1]).empty())
        --at;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(k) + "=" + std::string(value));
    if (at == m_lines.size() - 1)
        m_endsWithLineEnd = true;
    return success();
}

void IniDocument::removeKey(std::string_view section, std::string_view key)
{
    const auto range = findSection(trimmed(section));
    if (!range)
        return;
    if (const auto line = findKey(*range, trimmed(key)))
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniDocument::removeSection(std::string_view section)
{
    while (const auto range = findSection(trimmed(section))) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
}

} // namespace platform::os
