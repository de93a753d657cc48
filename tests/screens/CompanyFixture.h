/*
 * Extends ScreenFixture with helpers that insert Company, Employee and Vehicle rows through add
 * and return their numbers, all placed in Ontario. It also reads the current company and employee
 * from the shared recordsets and the main window's caption. Its static helpers open the Company
 * screen through the Company Edit command and trigger the screen's toolbar actions; edit returns
 * nullptr when no screen opened, so its result must be checked before press.
 */
#pragma once

// What the main window, picker and Company screen tests share: the record screens'
// fixture, helpers that add companies, employees and vehicles, and the Company screen
// as Company Edit opens it.
#include "Commands.h"
#include "Company.h"
#include "CompanyRoutines.h"
#include "ScreenFixture.h"

#include <QAction>
#include <QToolBar>

class CompanyFixture : public ScreenFixture {
  public:
    // AveCostCurr is stored as Currency, and the returned number is what addEmployee and
    // addVehicle take as company.
    int addCompany(const QString &name, bool dealership = false, double aveCostCurr = 0)
    {
        return add(QStringLiteral("Company"),
                   {{QStringLiteral("Name1"), Value(name)},
                    {QStringLiteral("Prov"), Value("ON")},
                    {QStringLiteral("Dealership"), Value(dealership)},
                    {QStringLiteral("AveCostCurr"), Value(Currency::fromDouble(aveCostCurr))}});
    }
    int addEmployee(int company, const QString &name, bool salesperson = false)
    {
        return add(QStringLiteral("Employee"), {{QStringLiteral("CompanyNumber"), Value(company)},
                                                {QStringLiteral("Name"), Value(name)},
                                                {QStringLiteral("Prov"), Value("ON")},
                                                {QStringLiteral("Salesperson"), Value(salesperson)}});
    }
    // CostType follows leased, "M" for a leased vehicle and "C" for an owned one, so the two
    // fields always agree; every vehicle is described as "Sedan".
    int addVehicle(int company, int employee, double cost, bool leased = false)
    {
        return add(QStringLiteral("Vehicle"), {{QStringLiteral("CompanyNumber"), Value(company)},
                                               {QStringLiteral("EmployeeNumber"), Value(employee)},
                                               {QStringLiteral("Description"), Value("Sedan")},
                                               {QStringLiteral("Leased"), Value(leased)},
                                               {QStringLiteral("CostType"), Value(leased ? "M" : "C")},
                                               {QStringLiteral("Cost"), Value(Currency::fromDouble(cost))}});
    }

    // Both numbers come from the shared recordsets through CurrentNumberOr9999, so they follow
    // whatever record the screens have made current.
    int currentCompany() const { return CurrentNumberOr9999(CompanySet, QStringLiteral("CompanyNumber")); }
    int currentEmployee() const { return CurrentNumberOr9999(EmployeeSet, QStringLiteral("EmployeeNumber")); }
    QString caption() const { return window->windowTitle(); }
    // The caption the main window is expected to show for a company, comparable with caption().
    QString title(const QString &company) const { return ApplicationTitle + QStringLiteral(" - ") + company; }

    // The open Company screen, or nullptr.
    static Company *screen() { return qobject_cast<Company *>(OpenScreen(QStringLiteral("Company"))); }
    // Opens the screen on the current company, as Company Edit does.
    static Company *edit()
    {
        Run(Commands().CompanyEdit);
        Company *company = screen();
        // The screen is made active and awaited so that focus behaves as on a desktop; the wait's
        // result is ignored and the screen is returned either way.
        if (company) {
            company->activateWindow();
            (void)QTest::qWaitForWindowActive(company);
        }
        return company;
    }
    // Presses a toolbar button of the screen.
    static void press(Company *company, const char *button)
    {
        // button is the object name of the toolbar action to trigger.
        company->tbToolBar->findChild<QAction *>(QLatin1String(button))->trigger();
    }
};
