#pragma once

// The base of the Vehicle screen's own tests: the pinned environment, a fresh set of
// hooks for each test, the screen under test and the ways to open it; each test's
// screen and database are released after it.
#include "VehicleFixture.h"

class VehicleScreenTest : public QObject {
    Q_OBJECT
  protected:
    QTemporaryDir m_home;
    QPointer<Vehicle> m_screen;

    QLineEdit *box(int n) const { return m_screen->txt(n); }

    // A new vehicle on a shown screen, for an employee set up as given.
    void OpenOnNewVehicle(const VehicleTest::EmployeeSetup &setup = {})
    {
        VehicleTest::FreshDatabase(m_home, setup);
        m_screen = new Vehicle;
        VehicleTest::ShowActive(m_screen);
        m_screen->NewVehicle();
        VehicleTest::Settle();
    }

    // The year on the server that a test with the engines' rows (initTestCase_data)
    // runs on in the current row; empty for the file.
    virtual QString serverYear() { return QString(); }

    // The screen shown on the current vehicle.
    void OpenScreenOnCurrentVehicle()
    {
        m_screen = new Vehicle;
        VehicleTest::ShowActive(m_screen);
        m_screen->ShowRecord();
        VehicleTest::Settle();
    }

  private slots:
    void initTestCase() { VehicleTest::PinEnvironment(m_home); }

    void init()
    {
        ResetDbHooks();
        VehicleTest::ServerYear() = serverYear();
    }

    void cleanup()
    {
        delete m_screen;
        CloseAppDatabase();
        VehicleTest::ServerYear().clear();
    }
};
