/*
 * Keeps one stack of routine names per thread, each with the line it last made a call from. A
 * scope pushes one or two frames when it is made and pops as many when it ends, so scopes must end
 * on their own thread in the reverse order of their making. A caller that has no frame yet gets
 * one under a name cut out of the compiler's text for the function.
 */
#include "db/base/routinescope.h"

#include <cctype>
#include <cstring>

namespace db {
namespace {

struct Frame {
    RoutineLevel level;
    // Points into a std::source_location, whose text has static storage, so the frame neither
    // copies nor frees it.
    const char* function;  // C++ function the level belongs to, to match calls made from it
};

thread_local std::vector<Frame> t_frames;

void push(std::string name, const char* function)
{
    t_frames.push_back(Frame{RoutineLevel{std::move(name), 0}, function});
}

} // namespace

RoutineScope::RoutineScope(const char* name, std::source_location self)
{
    push(name, self.function_name());
    m_pushed = 1;
}

RoutineScope::RoutineScope(const char* name, const std::source_location& caller, const std::source_location& self)
{
    // When the top frame already belongs to the calling function, only its line is renewed; a
    // second frame for it would list the caller twice. The texts are compared, not the pointers,
    // since equal names may lie at different addresses.
    if (!t_frames.empty() && std::strcmp(t_frames.back().function, caller.function_name()) == 0) {
        t_frames.back().level.line = static_cast<int>(caller.line());
    } else {
        push(nameOfFunction(caller.function_name()), caller.function_name());
        t_frames.back().level.line = static_cast<int>(caller.line());
        ++m_pushed;
    }
    push(name, self.function_name());
    ++m_pushed;
}

RoutineScope::~RoutineScope()
{
    for (int i = 0; i < m_pushed; ++i)
        t_frames.pop_back();
}

std::vector<RoutineLevel> RoutineScope::chain()
{
    std::vector<RoutineLevel> levels;
    levels.reserve(t_frames.size());
    // Backwards, so that the innermost routine comes first.
    for (auto it = t_frames.rbegin(); it != t_frames.rend(); ++it)
        levels.push_back(it->level);
    return levels;
}

// For example "void db::Foo::bar(int)" is cut to "db::Foo::bar", split into db, Foo and bar, and
// returned as "FOO:BAR". A function without a qualifier gives just its own name.
std::string RoutineScope::nameOfFunction(const char* prettyFunction)
{
    const std::string text(prettyFunction);
    // The qualified name ends at the parameter list's "(" on bracket depth 0.
    std::size_t end = text.size();
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '(' && depth == 0 && i > 0 && text[i - 1] != ' ') {
            end = i;
            break;
        }
    }
    // It starts after the last blank on depth 0 (the return type stands before it).
    std::size_t begin = 0;
    depth = 0;
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter
    // does not wrap. Walking backwards, ">" opens a bracket and "<" closes it.
    for (std::size_t i = end; i-- > 0;) {
        const char c = text[i];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (c == ' ' && depth == 0) {
            begin = i + 1;
            break;
        }
    }
    std::string qualified = text.substr(begin, end - begin);
    // Keep "class:method": drop namespaces, template arguments and "::" doubling.
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // Runs at least once even for an empty name, so parts.back() below has an element.
    while (pos <= qualified.size()) {
        const std::size_t next = qualified.find("::", pos);
        std::string part = qualified.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (const std::size_t angle = part.find('<'); angle != std::string::npos && angle > 0)
            part.erase(angle);
        parts.push_back(part);
        if (next == std::string::npos)
            break;
        pos = next + 2;
    }
    std::string name = parts.size() >= 2 ? parts[parts.size() - 2] + ":" + parts.back() : parts.back();
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace db
