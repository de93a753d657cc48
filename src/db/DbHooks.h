#pragma once

#include <QString>
#include <functional>

// What the database routines tell the windows, which live in libraries above this
// one. The main window and the screens fill these in; each does nothing until then,
// and each stands for "if that window exists".
struct DbHooks {
    // The main window's caption.
    std::function<void(const QString &caption)> onCompanyCaption;
    // The main window's employee name and employee count labels.
    std::function<void(const QString &name, const QString &countText)> onEmployeeName;
    // The Vehicle screen's caption, when that screen exists.
    std::function<void(const QString &caption)> onVehicleCaption;
    // The Employee screen, when it exists: show the current employee, or hide the
    // screen when EmployeeSet is empty.
    std::function<void()> refreshEmployeeForm;
    // The Employee screen, when it exists: rebuild its vehicle list (ShowVehicleList).
    std::function<void()> showVehicleList;
    // The Vehicle screen, when it exists: show the current vehicle, or hide the screen
    // when VehicleSet is empty.
    std::function<void()> refreshVehicleForm;
    // A table's structure rebuild under way: `done` of its `total` records copied. Called
    // as the copy starts, every few thousand records and at its end.
    std::function<void(const QString &table, qint64 done, qint64 total)> rebuildProgress;
    // The rebuild has ended, whether its table was rebuilt or left as it was.
    std::function<void()> rebuildEnded;
};

DbHooks &dbHooks();
// Puts back the do-nothing hooks (tests start from them).
void ResetDbHooks();
