// The chain of calling routines that the error log records. Routines register themselves with a
// RoutineScope under the name the system knows them by, upper-case "CLASS:METHOD" or "FUNCTION".
#pragma once

#include <source_location>
#include <string>
#include <vector>

namespace db {

struct RoutineLevel {
    std::string name;  // "DBGRUNDSERVER:COMMIT"
    int line = 0;      // source line of the call into the next inner level (0 while none was made)
};

// Scope guard: pushes one level for the enclosing routine, pops it on leaving.
//
// The one-argument form registers the routine itself. The form with a caller location is used by
// routines that take `std::source_location at = std::source_location::current()`: it notes the
// call's line in the caller's level, and when the caller never registered itself it adds a level
// for it, named after its C++ function ("dbkunden::Suchen" -> "DBKUNDEN:SUCHEN"). Pass the
// caller's location on to inner helpers so that inner levels attach to the right routine.
class RoutineScope {
public:
    explicit RoutineScope(const char* name, std::source_location self = std::source_location::current());
    RoutineScope(const char* name, const std::source_location& caller, const std::source_location& self);
    ~RoutineScope();
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;

    // The registered levels of this thread, innermost first.
    static std::vector<RoutineLevel> chain();

    // "bool dbkunden::Suchen(const QString&)" -> "DBKUNDEN:SUCHEN"; a free function -> its name.
    static std::string nameOfFunction(const char* prettyFunction);

private:
    int m_pushed = 0;
};

} // namespace db
