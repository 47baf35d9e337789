/*
 * Both tables use the upper-cased name as key, so case does not matter, and add() changes them
 * together: replacing a command also replaces or drops its form.
 */
#include "shell/window_commands.h"

void WindowCommands::add(const QString& command, Open open, const platform::gui::FormSpec* window)
{
    m_commands.insert(command.toUpper(), std::move(open));
    if (window)
        m_windows.insert(command.toUpper(), window);
    else
        m_windows.remove(command.toUpper());
}

std::vector<const platform::gui::FormSpec*> WindowCommands::windowForms() const
{
    return {m_windows.cbegin(), m_windows.cend()};
}

WindowCommands::Open WindowCommands::find(const QString& command) const
{
    return m_commands.value(command.toUpper());
}

WindowCommands& WindowCommands::standard()
{
    // Made on the first call, whichever library comes first.
    static WindowCommands commands;
    return commands;
}
