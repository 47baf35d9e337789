/*
 * Keeps named values in one list for the whole process, which FUNGLOBAL_ searches and changes
 * while the wrappers merely pass it an action. The list is created on first use and dropped by
 * AXIT; a later call starts an empty one.
 */
#include "util/global_store.h"

#include "platform/runtime/ascii_case.h"

#include <algorithm>
#include <memory>
#include <optional>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

struct Entry {
    std::string name;  // upper case, as a symbol is interned
    Value value;
};

// No value means the store was not used yet or has been released, as distinct from a list without
// entries.
std::optional<std::vector<Entry>>& store()
{
    static std::optional<std::vector<Entry>> entries;
    return entries;
}

std::string symbol(std::string_view name)
{
    return platform::runtime::upperAscii(name);
}

void destroyIfOwnsResources(const Value& value)
{
    // A value of type Object may still hold a null pointer, so both are tested before it is
    // dereferenced.
    if (value.type() != ValueType::Object || !value.asObject())
        return;
    static const std::vector<std::string> kDestroyable{"HELPDISPLAY", "DRAWOBJECT", "BRUSH", "FONT"};
    if (!IsInstanceInList(*value.asObject(), kDestroyable))
        return;
    // A listed class name is not enough: the object also has to implement Destroyable, otherwise
    // it is left alone.
    if (auto* d = dynamic_cast<Destroyable*>(value.asObject().get()))
        d->Destroy();
}

} // namespace

Value FUNGLOBAL_(std::string_view name, const Value& value, GlobalAction action)
{
    auto& entries = store();
    if (action == GlobalAction::AXIT) {
        if (entries) {
            for (const auto& e : *entries)
                destroyIfOwnsResources(e.value);
        }
        entries.reset();
        return {};
    }
    if (!entries)
        entries.emplace();
    const std::string key = symbol(name);
    const auto it = std::find_if(entries->begin(), entries->end(), [&](const Entry& e) { return e.name == key; });
    if (it == entries->end()) {
        // A new name gives back the value just stored, a known one the value it replaces: setting
        // a name to 1 and then to 2 returns 1 both times.
        if (action == GlobalAction::SET || action == GlobalAction::ADD) {
            entries->push_back({key, value});
            return value;
        }
        return {};
    }
    // The copy is needed because erasing or overwriting the entry loses its value. After KILL the
    // caller gets an object on which Destroy may already have run.
    Value previous = it->value;
    if (action == GlobalAction::KILL) {
        destroyIfOwnsResources(previous);
        entries->erase(it);
    } else if (action == GlobalAction::SET || action == GlobalAction::ADD) {
        it->value = value;
    }
    return previous;
}

Value GETGLOBAL(std::string_view name)
{
    return FUNGLOBAL_(name, Value(), GlobalAction::GET);
}

Value SETGLOBAL(std::string_view name, const Value& value)
{
    return FUNGLOBAL_(name, value, GlobalAction::SET);
}

Value ADDGLOBAL(std::string_view name, const Value& value)
{
    return FUNGLOBAL_(name, value, GlobalAction::ADD);
}

Value AXITGLOBAL()
{
    return FUNGLOBAL_({}, Value(), GlobalAction::AXIT);
}

bool IsInstanceInList(const platform::runtime::Object& object, const std::vector<std::string>& classNames)
{
    const std::string own = symbol(object.typeName());
    return std::any_of(classNames.begin(), classNames.end(), [&](const std::string& n) { return symbol(n) == own; });
}
