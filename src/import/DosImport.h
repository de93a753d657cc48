#pragma once

#include "DosCodePage.h"
#include "Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Database;
class Recordset;
class SourceRows;
struct DbfLayout;
class SourceSet;
struct Failure;

// What the Import screen hands the import: the folder and its options.
struct ImportOptions {
    QString folder;
    bool thisYearDetails = false; // "Import 2001 details"
    bool planningData = false;    // the 2001 details from the planning figures ("P"), else the real ones ("R")
    bool nextYearDetails = false; // "Import 2002 details"
    int codePage = DosCodePage::Multilingual; // for tables whose header names no code page
};

// What a run did. Records "skipped" were not imported because a failure was reported
// while their company's employees or their employee's vehicles were being added.
struct ImportCounts {
    bool cancelled = false;
    int companies = 0;
    int employees = 0;
    int vehicles = 0;
    int skippedCompanies = 0;
    int skippedEmployees = 0;
    int skippedVehicles = 0;
    // Source files that could not be read ("TL_AN.DBF"): nothing of them was imported.
    QStringList unreadFiles;
    // Per source file, the control characters taken out of its texts (when any were).
    QList<std::pair<QString, int>> controlCharacters;
};

// How a run shows its progress and learns that the user wants it stopped.
struct ImportProgress {
    std::function<void(int percent)> gauge;
    // Asked every 20 records: true stops the run, which then adds nothing.
    std::function<bool()> stopRequested;
};

// The import of the earlier DOS product's six tables into `db`: every company, its
// employees and their vehicles are appended, codes, flags and dates converted, and
// the yearly details taken as the options say.
//
// The whole run is one transaction: it adds everything or, when it is stopped (No to
// "Error in Import.  Continue?", the progress window's Cancel, the program ending),
// nothing. The source tables are read once and kept in memory, each look-up a hash
// search (SourceQuery), so that the run grows with the data; the fields of the source
// rows and of the records added are found by name once and then read and written by
// position (SourceFields, Recordset::PositionOf).
class DosImport {
  public:
    DosImport(Database &db, ImportOptions options, ImportProgress progress = {});
    ~DosImport();
    ImportCounts Run();

  private:
    struct Stopped {};

    struct Queries;

    bool Step(const std::function<void()> &body);
    void AttachTable(const QString &name);
    void ReadTable(const QString &name);
    void Tick();
    void ImportCompany(SourceRows &co, Recordset &companies, int index, int total);
    void ImportEmployee(SourceRows &emp, int companyNumber);
    void ImportVehicle(SourceRows &car, int companyNumber, int employeeNumber, const Value &employeeKey);
    void AddEmployee(SourceRows &emp, Recordset &employees, int companyNumber, bool &written);
    void AddVehicle(SourceRows &car, Recordset &vehicles, int companyNumber, int employeeNumber,
                    const Value &employeeKey);
    int VehiclesOfEmployees(SourceRows &emp);

    Database &m_db;
    ImportOptions m_options;
    ImportProgress m_progress;
    ImportCounts m_counts;
    std::unique_ptr<SourceSet> m_sources;
    std::unique_ptr<Queries> m_queries;
    std::unique_ptr<Recordset> m_employees;
    std::unique_ptr<Recordset> m_vehicles;
    // The positions of the fields written, in the order the import names them.
    std::vector<int> m_companyFields;
    std::vector<int> m_employeeFields;
    std::vector<int> m_vehicleFields;
    int m_ticks = 0;
};

// The message that closes a run: "Import cancelled", or "Import complete." with what
// the failures left out, when they left out anything.
QString ImportClosingMessage(const ImportCounts &counts);

// The question asked after a failure of the run's own steps.
QString ImportErrorQuestion(const Failure &failure);

// The question asked when the source file `path` holds more or fewer records than its
// header counts: import the records it holds whole, or stop.
QString RecordCountQuestion(const QString &path, const DbfLayout &layout);
