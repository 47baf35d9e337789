#include "platform/runtime/routine_chain.h"

#include "platform/runtime/ascii_case.h"

#include <cstring>

namespace platform::runtime {
namespace {

struct Frame {
    RoutineLevel level;
    Where where;  // the routine's own place, to match calls made from it
};

thread_local std::vector<Frame> t_frames;

void push(std::string name, const Where& where)
{
    t_frames.push_back(Frame{RoutineLevel{std::move(name), 0}, where});
}

bool sameRoutine(const Where& a, const Where& b)
{
    return std::strcmp(a.function, b.function) == 0 && std::strcmp(a.file, b.file) == 0;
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
        push(nameOf(caller), caller);
        ++m_pushed;
    }
    t_frames.back().level.line = caller.line;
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
        levels.push_back(it->level);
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
