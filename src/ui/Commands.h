#pragma once

#include <functional>

// The main window's commands, as the record screens reach them (their toolbars and
// keys open other screens and delete records through the same commands as the
// menus). The main window fills these in when it is built; until then they do nothing.
struct MainCommands {
    std::function<void()> CompanyNew;
    std::function<void()> CompanyEdit;
    std::function<void()> CompanySelect;
    std::function<void()> CompanyDelete;
    std::function<void()> EmployeeNew;
    std::function<void()> EmployeeEdit;
    std::function<void()> EmployeeSelect;
    std::function<void()> EmployeeDelete;
    std::function<void()> VehiclesNew;
    std::function<void()> VehiclesEdit;
    std::function<void()> VehiclesDelete;
    // Opens the report screen of that kind (1 company summaries, 2 employee detailed
    // computation, 3 data entry form), after the record screens' save questions.
    std::function<void(int kind)> PrintReportsStart;
};

MainCommands &Commands();
// Runs a command when it is set.
void Run(const std::function<void()> &command);

// True while an ask-to-save routine discards an abandoned new record through a Delete
// command: the command then skips its confirmation question.
extern bool bSilentDelete;
