#include "platform/runtime/routine_chain.h"

#include "platform/runtime/ascii_case.h"

#include <cstring>

namespace platform::runtime {
namespace {

// A level as pushed: no text is made until the chain is asked for (a failure, the error log), so a
// routine that succeeds pays only for the push.
struct Frame {
    const char* name;  // nullptr: an unregistered caller, named after `where` when the chain is read
    Where where;       // the routine's own place, to match calls made from it
    int line = 0;
};

thread_local std::vector<Frame> t_frames;

void push(const char* name, const Where& where)
{
    t_frames.push_back(Frame{name, where});
}

bool sameRoutine(const Where& a, const Where& b)
{
    return (a.function == b.function || std::strcmp(a.function, b.function) == 0)
           && (a.file == b.file || std::strcmp(a.file, b.file) == 0);
}

} // namespace

RoutineScope::RoutineScope(const char* name, Where self)
{
    push(name, self);
    m_pushed = 1;
}

RoutineScope::RoutineScope(const char* name, const Where& caller, const Where& self)
{
    if (t_frames.empty() || !sameRoutine(t_frames.back().where, caller)) {
        push(nullptr, caller);
        ++m_pushed;
    }
    t_frames.back().line = caller.line;
    push(name, self);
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
    for (auto it = t_frames.rbegin(); it != t_frames.rend(); ++it)
        levels.push_back(RoutineLevel{it->name ? std::string(it->name) : nameOf(it->where), it->line});
    return levels;
}

std::string RoutineScope::nameOf(const Where& where)
{
    std::string file(where.file);
    if (const std::size_t slash = file.find_last_of("/\\"); slash != std::string::npos)
        file.erase(0, slash + 1);
    if (const std::size_t dot = file.find('.'); dot != std::string::npos)
        file.erase(dot);
    return upperAscii(file + ":" + where.function);
}

} // namespace platform::runtime
