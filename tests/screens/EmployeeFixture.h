#pragma once

// The Employee screen tests' world: the record screens' fixture with the rates the
// figures need, every box scripted, and helpers that add companies, employees and
// vehicles and open the screen from the main window's menu.
#include "Commands.h"
#include "Employee.h"
#include "ScreenFixture.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QtTest>

inline Value Money(double dollars)
{
    return Value(Currency::fromDouble(dollars));
}

class EmployeeFixture : public ScreenFixture {
  public:
    void setUp()
    {
        prompts.emplace();
        ScreenFixture::setUp(true);
    }

    // Releases everything; an answer still queued means a box the test expected never came.
    void tearDown()
    {
        const qsizetype unused = prompts ? prompts->pendingAnswers() : 0;
        ScreenFixture::tearDown();
        prompts.reset();
        QCOMPARE(unused, qsizetype(0));
    }

    static QString where(int employee) { return QStringLiteral("EmployeeNumber = %1").arg(employee); }
    static QString vehicle(int number) { return QStringLiteral("VehicleNumber = %1").arg(number); }

    int addCompany(const Fields &values = {})
    {
        Fields all{{QStringLiteral("Name1"), Value("Acme Leasing")}, {QStringLiteral("Prov"), Value("ON")}};
        return add(QStringLiteral("Company"), all + values);
    }

    int addEmployee(int company, const QString &name, const Fields &values = {})
    {
        Fields all{{QStringLiteral("CompanyNumber"), Value(company)},
                   {QStringLiteral("Name"), Value(name)},
                   {QStringLiteral("Prov"), Value("ON")}};
        return add(QStringLiteral("Employee"), all + values);
    }

    // An owned vehicle available all of both years unless the values say otherwise;
    // every year-field given as "X" in `perYear` is stored for both years.
    int addVehicle(int company, int employee, const QString &description, const Fields &values = {},
                   const Fields &perYear = {})
    {
        Fields all{{QStringLiteral("CompanyNumber"), Value(company)},
                   {QStringLiteral("EmployeeNumber"), Value(employee)},
                   {QStringLiteral("Description"), Value(description)},
                   {QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 1))},
                   {QStringLiteral("DateReturned"), Value(NoDate())},
                   {QStringLiteral("Leased"), Value(false)},
                   {QStringLiteral("CostType"), Value("C")},
                   {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(365))},
                   {QStringLiteral("DaysAvailablePlan"), Value(std::int16_t(365))}};
        for (const auto &[field, value] : perYear)
            all << std::pair{field + QStringLiteral("Cur"), value} << std::pair{field + QStringLiteral("Plan"), value};
        return add(QStringLiteral("Vehicle"), all + values);
    }

    // Employee Edit from the main window's menu; the screen comes up active.
    Employee *edit()
    {
        window->action(QStringLiteral("mnuEmployeeEdit"))->trigger();
        return activated();
    }
    Employee *create()
    {
        window->action(QStringLiteral("mnuEmployeeNew"))->trigger();
        return activated();
    }

    // Every box the program shows; one the test did not queue an answer for stops the run.
    std::optional<ScriptedPrompts> prompts;

  private:
    static Employee *activated()
    {
        Employee *screen = EmployeeScreen();
        if (screen) {
            screen->activateWindow();
            (void)QTest::qWaitForWindowActive(screen);
        }
        return screen;
    }
};
