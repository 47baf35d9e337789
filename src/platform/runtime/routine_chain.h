// The chain of calling routines, as the error log records it. Routines register themselves with a
// RoutineScope under the name the system knows them by, upper-case "CLASS:METHOD" or "FUNCTION";
// window commands are registered by the command binding of the form base.
#pragma once

#include <string>
#include <vector>

namespace platform::runtime {

// A place in the source: as a defaulted parameter `Where at = Where::here()` it is the caller's.
struct Where {
    const char* file;
    const char* function;  // unqualified
    int line;
    static constexpr Where here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                int line = __builtin_LINE())
    {
        return Where{file, function, line};
    }
};

struct RoutineLevel {
    std::string name;  // "DBGRUNDSERVER:COMMIT"
    int line = 0;      // source line of the call into the next inner level (0 while none was made)
};

// Scope guard: pushes one level for the enclosing routine, pops it on leaving. The name must outlive
// the scope (a literal, or a text the caller keeps); no text is made until the chain is read.
//
// The one-argument form registers the routine itself. The form with a caller location is used by
// routines that take `Where at = Where::here()`: it notes the call's line in the caller's level,
// and when the caller never registered itself it adds a level for it, named after its source file
// and function (Suchen in dbkunden.cpp -> "DBKUNDEN:SUCHEN": one class per file, named like it).
// Pass the caller's location on to inner helpers so that inner levels attach to the right routine.
class RoutineScope {
public:
    explicit RoutineScope(const char* name, Where self = Where::here());
    RoutineScope(const char* name, const Where& caller, const Where& self);
    ~RoutineScope();
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;

    // The registered levels of this thread, innermost first.
    static std::vector<RoutineLevel> chain();

    // The name of an unregistered routine: "src/db/master/dbkunden.cpp", "Suchen" -> "DBKUNDEN:SUCHEN".
    static std::string nameOf(const Where& where);

private:
    int m_pushed = 0;
};

} // namespace platform::runtime
