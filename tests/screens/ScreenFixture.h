#pragma once

// What the record screens' tests share: the program folder, settings store and
// database of ProgramDatabaseFixture (the file, or a year on the server), and the real
// main window over them.
#include "../db/ProgramDatabaseFixture.h"
#include "MainScrn.h"
#include "OpenScreens.h"

#include <memory>

class ScreenFixture : public ProgramDatabaseFixture {
  public:
    // A fresh folder, store and empty database, and the main window over them.
    // withRates: the sales-tax rates beside the program and the per-km rates loaded,
    // as the Vehicle screen and the benefit figures need them.
    void setUp(bool withRates = false)
    {
        prepare(withRates);
        window = std::make_unique<MainScrn>();
        openYear();
        QVERIFY(AppDatabase);
    }

    // Releases the screens without their closing questions, then the database and the window.
    void tearDown()
    {
        ReleaseOpenScreens();
        CloseAppDatabase();
        window.reset();
        ResetDbHooks();
        home.reset();
        serverYear.clear();
    }

    std::unique_ptr<MainScrn> window;
};
