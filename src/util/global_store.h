// The process-wide store of named values: the data, pictures and reports folders, the user and his
// rights, the station slot and whatever else start-up and the main window hand to every part.
#pragma once

#include "platform/runtime/value.h"

#include <string>
#include <string_view>
#include <vector>

// A stored object that owns window-system resources and frees them on Destroy; the store destroys
// the objects of the classes HELPDISPLAY, DRAWOBJECT, BRUSH and FONT when it drops them.
class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void Destroy() = 0;
};

enum class GlobalAction { GET, SET, ADD, KILL, AXIT };

// The engine behind the wrappers. Names are symbols: they match without regard to case.
// SET/ADD: the previous value of a stored name, else the new value. KILL: the removed value (NIL when
// the name was not stored). GET: the value or NIL. AXIT: releases the whole store, gives NIL.
platform::runtime::Value FUNGLOBAL_(std::string_view name, const platform::runtime::Value& value,
                                    GlobalAction action);

platform::runtime::Value GETGLOBAL(std::string_view name);
platform::runtime::Value SETGLOBAL(std::string_view name, const platform::runtime::Value& value);
platform::runtime::Value ADDGLOBAL(std::string_view name, const platform::runtime::Value& value);
platform::runtime::Value AXITGLOBAL();

// True when the object's own class name (not a base class's) is one of the names.
bool IsInstanceInList(const platform::runtime::Object& object, const std::vector<std::string>& classNames);
