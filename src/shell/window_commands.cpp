#include "shell/window_commands.h"

void WindowCommands::add(const QString& command, Open open)
{
    m_commands.insert(command.toUpper(), std::move(open));
}

WindowCommands::Open WindowCommands::find(const QString& command) const
{
    return m_commands.value(command.toUpper());
}

WindowCommands& WindowCommands::standard()
{
    static WindowCommands commands;
    return commands;
}
