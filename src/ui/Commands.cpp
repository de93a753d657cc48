/*
 * Holds the one shared command table and runs a command only when it is set.
 */
#include "Commands.h"

bool bSilentDelete = false;

MainCommands &Commands()
{
    static MainCommands commands;
    return commands;
}

void Run(const std::function<void()> &command)
{
    if (command)
        command();
}
