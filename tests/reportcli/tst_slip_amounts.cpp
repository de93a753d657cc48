// The slip amounts written by the real tolvane-report, checked against what the other
// reports print for the same employees: the federal and Quebec benefits against the
// summary, the GST/HST and QST against the remittance reports. The company has every
// kind of vehicle: owned, leased by the month and for the period, a salesperson's,
// one under the optional calculation, two that can be combined, and an employee whose
// vehicles use both calculations, in Quebec and elsewhere.
#include "CliRunner.h"

#include "NumberFunctions.h"

#include <QRegularExpression>

namespace {

const QString SlipHeader =
    QStringLiteral("Company number,Company,Employee number,File number,Name,Province,Department,Year,"
                   "Federal taxable benefit (T4 code 34),Quebec taxable benefit (RL-1 boxes A and W),"
                   "GST/HST remitted,QST remitted,Federal included to date,Federal per remaining pay period,"
                   "Quebec included to date,Quebec per remaining pay period,Method");

// The fields of a CSV line, with quoted fields unquoted.
QStringList CsvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// A whole-dollar amount as a page prints it ("9,200", "(500)") in the CSV's form.
QString PrintedAsCsv(QString printed)
{
    const bool negative = printed.startsWith(QLatin1Char('('));
    printed.remove(QLatin1Char(',')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return (negative ? QStringLiteral("-") : QString()) + printed + QStringLiteral(".00");
}

// The amounts printed on the line that starts with each name, in the CSV's form.
QHash<QString, QStringList> PrintedAmounts(const QString &pdfText)
{
    static const QRegularExpression amount(QStringLiteral("^\\(?\\d[\\d,]*\\)?$"));
    static const QRegularExpression name(QStringLiteral("^\\s*([A-Z]+, [A-Z]+)\\s"));
    QHash<QString, QStringList> amounts;
    for (const QString &line : pdfText.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = name.match(line);
        if (!match.hasMatch())
            continue;
        QStringList found;
        for (const QString &token : line.mid(match.capturedEnd(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (amount.match(token).hasMatch())
                found.append(PrintedAsCsv(token));
        }
        amounts[match.captured(1)] += found;
    }
    return amounts;
}

// The first cells of the rows of each table of the manual page's CSV FILES section, by
// the subsection's report names ("gst, qst" names two). Cells may be text blocks
// (T{ ... T}) over several lines.
QHash<QString, QStringList> ManualColumns()
{
    QFile file(QStringLiteral(TOLVANE_MANUAL));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QStringList> columns;
    QStringList reports;
    bool table = false;
    bool data = false;
    QStringList row;
    QStringList block;
    bool inBlock = false;
    const auto cells = [&](const QString &text) {
        const QStringList parts = text.split(QLatin1Char('|'));
        for (const QString &part : parts) {
            if (part == QLatin1String("T{"))
                inBlock = true;
            else if (!part.isEmpty() || parts.size() > 1)
                row.append(part);
        }
        if (!inBlock) {
            for (const QString &report : std::as_const(reports))
                columns[report].append(row.value(0).replace(QStringLiteral("\\-"), QStringLiteral("-")));
            row.clear();
        }
    };
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SS "))) {
            reports = line.mid(4).remove(QLatin1Char('"')).split(QStringLiteral(", "));
        } else if (line == QLatin1String(".TS")) {
            table = true;
            data = false;
        } else if (line == QLatin1String(".TE")) {
            table = false;
        } else if (table && !data) {
            data = line.startsWith(QLatin1String("Column|"));
        } else if (table && inBlock) {
            if (line.startsWith(QLatin1String("T}"))) {
                inBlock = false;
                row.append(block.join(QLatin1Char(' ')));
                block.clear();
                cells(line.mid(3));
            } else {
                block.append(line);
            }
        } else if (table) {
            cells(line);
        }
    }
    return columns;
}

} // namespace

class TestSlipAmounts : public QObject {
    Q_OBJECT

    ReportFixture f;
    int company = 0;
    QHash<QString, int> employees;
    std::optional<QTemporaryDir> out;

    QString database() const { return f.home->filePath(QStringLiteral("Tlv2001.mdb")); }
    QString outFile(const QString &name) const { return QDir(out->path()).filePath(name); }

    // Runs the command for the company; fails the test unless it wrote its file.
    void write(const QString &report, const QString &file, const QStringList &more = {})
    {
        const QStringList format = file.endsWith(QLatin1String(".csv"))
                                       ? QStringList{QStringLiteral("--format"), QStringLiteral("csv")}
                                       : QStringList();
        const CliRun cli = RunReportCli(f.home->path(), out->path(), database(),
                                        QStringList{QStringLiteral("--company"), QString::number(company),
                                                    QStringLiteral("--report"), report, QStringLiteral("--output"),
                                                    file} +
                                            format + more);
        QVERIFY2(cli.exitCode == 0, qPrintable(cli.errLines.join(QLatin1Char('\n'))));
    }

    // The slip rows by name, without the header, which must be the manual's.
    QHash<QString, QStringList> slipRows(const QString &file)
    {
        const QStringList lines = CsvLines(outFile(file));
        QHash<QString, QStringList> rows;
        if (lines.value(0) != SlipHeader)
            return {{QStringLiteral("<header>"), {lines.value(0)}}};
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = CsvFields(line);
            if (rows.contains(fields.value(4)))
                return {{QStringLiteral("<twice>"), {fields.value(4)}}};
            rows.insert(fields.value(4), fields);
        }
        return rows;
    }

    int employee(const QString &name, const QString &prov, const Fields &fields = {})
    {
        const int number = f.addEmployee(company, name, prov, QStringLiteral("F-%1").arg(employees.size() + 1),
                                          QStringLiteral("OPS"));
        if (!fields.isEmpty())
            f.setFields(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), number, fields);
        employees.insert(name, number);
        return number;
    }

    static Value money(int dollars) { return Value(Currency::fromInt(dollars)); }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        out.emplace();
        employees.clear();
        company = f.addCompany(QStringLiteral("Société Générale Ltée"));
        const Fields optional{{QStringLiteral("UseOptionalCalc"), Value(true)}};
        // 6,000 + 3,200 = 9,200, of which 1,000 included in 10 of 26 periods: 512.50 a period.
        f.addVehicle(company,
                     employee(QStringLiteral("ABLE, OWNED"), QStringLiteral("ON"),
                              {{QStringLiteral("PayPeriods"), Value(std::int16_t(26))},
                               {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(10))},
                               {QStringLiteral("TBIncludedCur"), money(1000)}}),
                     25000);
        // 4,000 + 3,200 = 7,200 over 24 periods; 100.10 of the Quebec benefit already in.
        f.addVehicle(company,
                     employee(QStringLiteral("BAKER, MONTHLY"), QStringLiteral("QC"),
                              {{QStringLiteral("PayPeriods"), Value(std::int16_t(24))},
                               {QStringLiteral("TBIncludedQCur"), Value(Currency::fromRaw(1001000))}}),
                     0,
                     {{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("M"))},
                      {QStringLiteral("Cost"), money(500)}});
        f.addVehicle(company, employee(QStringLiteral("CARTER, PERIOD"), QStringLiteral("NS")), 0,
                     {{QStringLiteral("Leased"), Value(true)},
                      {QStringLiteral("CostType"), Value(QStringLiteral("P"))},
                      {QStringLiteral("Cost"), money(6000)}});
        f.addVehicle(company,
                     employee(QStringLiteral("DIAZ, SELLER"), QStringLiteral("BC"),
                              {{QStringLiteral("Salesperson"), Value(true)}}),
                     30000);
        f.addVehicle(company, employee(QStringLiteral("EVANS, OPTIONAL"), QStringLiteral("QC"), optional), 10000,
                     {{QStringLiteral("PersonalKmCur"), Value(10000)},
                      {QStringLiteral("PersonalKmPlan"), Value(10000)},
                      {QStringLiteral("OpCostReimbCur"), money(200)}});
        const int fox = employee(QStringLiteral("FOX, COMBINED"), QStringLiteral("ON"));
        f.addVehicle(company, fox, 20000);
        f.addVehicle(company, fox, 30000);
        // One vehicle under the optional calculation, the other under the regular one.
        const int grant = employee(QStringLiteral("GRANT, MIXED"), QStringLiteral("QC"), optional);
        f.addVehicle(company, grant, 10000,
                     {{QStringLiteral("PersonalKmCur"), Value(10000)}, {QStringLiteral("PersonalKmPlan"), Value(10000)}});
        f.addVehicle(company, grant, 40000);
        employee(QStringLiteral("HILL, WALKER"), QStringLiteral("ON")); // no vehicle: no row
        // Sorted by cost, between GRANT's two vehicles among the Quebec employees too.
        f.addVehicle(company, employee(QStringLiteral("IVES, QUEBEC"), QStringLiteral("QC")), 25000);
        f.reopen();
    }
    void cleanup()
    {
        out.reset();
        f.tearDown();
    }

    void matchesTheReports_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("each vehicle apart") << QStringList();
        QTest::newRow("vehicles combined") << QStringList{QStringLiteral("--combine")};
        QTest::newRow("planning year") << QStringList{QStringLiteral("--year"), QStringLiteral("2002")};
    }
    // Each employee with a vehicle has one row, whose federal and Quebec benefits are
    // the summary's printed figures and whose taxes are the remittance reports' totals.
    void matchesTheReports()
    {
        QFETCH(QStringList, options);
        write(QStringLiteral("slips"), QStringLiteral("slips.csv"), options);
        write(QStringLiteral("summary"), QStringLiteral("summary.pdf"), options);
        write(QStringLiteral("gst"), QStringLiteral("gst.pdf"), options);
        write(QStringLiteral("qst"), QStringLiteral("qst.pdf"), options);
        const QHash<QString, QStringList> slips = slipRows(QStringLiteral("slips.csv"));
        const QHash<QString, QStringList> summary = PrintedAmounts(ReportFixture::pdfText(outFile("summary.pdf")));
        const QHash<QString, QStringList> gst = PrintedAmounts(ReportFixture::pdfText(outFile("gst.pdf")));
        const QHash<QString, QStringList> qst = PrintedAmounts(ReportFixture::pdfText(outFile("qst.pdf")));

        QStringList withVehicles = employees.keys();
        withVehicles.removeOne(QStringLiteral("HILL, WALKER"));
        withVehicles.sort();
        QStringList names = slips.keys();
        names.sort();
        QCOMPARE(names, withVehicles);
        for (const QString &name : std::as_const(withVehicles)) {
            const QStringList row = slips[name];
            const bool quebec = row[5] == QLatin1String("QC");
            QCOMPARE(row.size(), 17);
            QCOMPARE(row[2], QString::number(employees[name]));
            // The summary prints the federal benefit, then the Quebec one for Quebec employees.
            QCOMPARE(summary[name].size(), quebec ? 2 : 1);
            QCOMPARE(row[8], summary[name][0]);
            QCOMPARE(row[9], quebec ? summary[name][1] : QString());
            // The remittance reports print five amounts an employee; the last is the total.
            QCOMPARE(gst[name].size(), 5);
            QCOMPARE(row[10], gst[name][4]);
            QCOMPARE(qst.value(name).size(), quebec ? 5 : 0);
            QCOMPARE(row[11], quebec ? qst[name][4] : QString());
            QVERIFY2(row[8] != QLatin1String("0.00"), qPrintable(name));
        }
        // The kinds of calculation are all there.
        const bool combined = options.contains(QStringLiteral("--combine"));
        QCOMPARE(slips[QStringLiteral("EVANS, OPTIONAL")][16], QStringLiteral("optional"));
        QCOMPARE(slips[QStringLiteral("GRANT, MIXED")][16], combined ? QStringLiteral("regular") : QStringLiteral("mixed"));
        QCOMPARE(slips[QStringLiteral("DIAZ, SELLER")][16], QStringLiteral("regular"));
    }

    // Sorted by cost, the summary prints an employee once per run of vehicles; the slip
    // amounts still have one row per employee, with the same amounts as sorted by name.
    void oneRowPerEmployeeSortedByCost()
    {
        const QStringList byCost{QStringLiteral("--sort"), QStringLiteral("cost")};
        write(QStringLiteral("summary"), QStringLiteral("summary.pdf"), byCost);
        QCOMPARE(PrintedAmounts(ReportFixture::pdfText(outFile("summary.pdf")))[QStringLiteral("FOX, COMBINED")],
                 (QStringList{QStringLiteral("8000.00"), QStringLiteral("10400.00")}));
        write(QStringLiteral("slips"), QStringLiteral("cost.csv"), byCost);
        write(QStringLiteral("slips"), QStringLiteral("name.csv"));
        const QHash<QString, QStringList> byName = slipRows(QStringLiteral("name.csv"));
        QCOMPARE(slipRows(QStringLiteral("cost.csv")), byName);
        // 8,000 and 10,400: 4,800 + 3,200 and 7,200 + 3,200 (standby charge and operating
        // cost of each car).
        QCOMPARE(byName[QStringLiteral("FOX, COMBINED")][8], QStringLiteral("18400.00"));
    }

    // Worked by hand: the amounts, the pay figures to the cent, the Quebec columns empty
    // for the others, accents kept.
    void rowsWorkedByHand()
    {
        write(QStringLiteral("slips"), QStringLiteral("slips.csv"));
        const QStringList lines = CsvLines(outFile(QStringLiteral("slips.csv")));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], SlipHeader);
        const QString leading = QString::number(company) + QStringLiteral(",Société Générale Ltée,");
        // GST on 6,000 of standby charge 340 (6/106) and on 3,200 of operating cost 160.
        QCOMPARE(lines[1], leading + QStringLiteral("%1,F-1,\"ABLE, OWNED\",ON,OPS,2001,9200.00,,500.00,,1000.00,"
                                                    "512.50,,,regular")
                                         .arg(employees[QStringLiteral("ABLE, OWNED")]));
        // QST 279 + 182; (7,200 - 100.10) / 24 = 295.829 a period.
        QCOMPARE(lines[2], leading + QStringLiteral("%1,F-2,\"BAKER, MONTHLY\",QC,OPS,2001,7200.00,7200.00,386.00,"
                                                    "461.00,0.00,300.00,100.10,295.83,regular")
                                         .arg(employees[QStringLiteral("BAKER, MONTHLY")]));
        // HST (14/114 of 4,000 is 491; 11 % of 3,200 is 352); no pay periods: nothing per period.
        QCOMPARE(lines[3], leading + QStringLiteral("%1,F-3,\"CARTER, PERIOD\",NS,OPS,2001,7200.00,,843.00,,0.00,"
                                                    "0.00,,,regular")
                                         .arg(employees[QStringLiteral("CARTER, PERIOD")]));
    }

    void companyCsvOnePerEmployee_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("summary") << QStringLiteral("summary");
        QTest::newRow("pay-period") << QStringLiteral("pay-period");
        QTest::newRow("gst") << QStringLiteral("gst");
        QTest::newRow("qst") << QStringLiteral("qst");
    }
    // Sorted by cost, FOX's and GRANT's vehicles are apart (GRANT's also among the Quebec
    // employees alone); every company report's CSV
    // still has one row per employee, with the figures of the report sorted by name.
    void companyCsvOnePerEmployee()
    {
        QFETCH(QString, report);
        write(report, QStringLiteral("name.csv"));
        write(report, QStringLiteral("cost.csv"), {QStringLiteral("--sort"), QStringLiteral("cost")});
        QStringList byName = CsvLines(outFile(QStringLiteral("name.csv")));
        QStringList byCost = CsvLines(outFile(QStringLiteral("cost.csv")));
        QCOMPARE(byCost.size(), byName.size());
        QCOMPARE(byCost.takeFirst(), byName.takeFirst());
        byName.sort();
        byCost.sort();
        QCOMPARE(byCost, byName);
    }

    // --bom puts the UTF-8 byte-order mark before the header; without it the file
    // starts with the header.
    void byteOrderMark_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("--bom") << QStringList{QStringLiteral("--bom")} << QByteArray("\xEF\xBB\xBF" "Company number,");
        QTest::newRow("without") << QStringList() << QByteArray("Company number,");
    }
    void byteOrderMark()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, start);
        write(QStringLiteral("slips"), QStringLiteral("slips.csv"), options);
        QFile file(outFile(QStringLiteral("slips.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(start.size()), start);
        QVERIFY(bytes.contains("Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale Lt\xC3\xA9" "e"));
    }

    void manualColumns_data()
    {
        QTest::addColumn<QString>("report");
        for (const char *report : {"summary", "list", "pay-period", "gst", "qst", "slips", "detail", "entry-form",
                                      "election"})
            QTest::newRow(report) << QString::fromLatin1(report);
    }
    // Each CSV's header is the columns every file starts with and the report's own, as the
    // manual page's tables list them.
    void manualColumns()
    {
        QFETCH(QString, report);
        const QHash<QString, QStringList> manual = ManualColumns();
        QCOMPARE(manual.value(QStringLiteral("every report")).size(), 8);
        QVERIFY(manual.contains(report));
        write(report, QStringLiteral("out.csv"));
        QCOMPARE(CsvFields(CsvLines(outFile(QStringLiteral("out.csv"))).value(0)),
                 manual[QStringLiteral("every report")] + manual[report]);
    }

    // The pages: one line per employee with the same figures, and the company totals.
    void pdfTotals()
    {
        write(QStringLiteral("slips"), QStringLiteral("slips.pdf"));
        write(QStringLiteral("slips"), QStringLiteral("slips.csv"));
        const QString text = ReportFixture::pdfText(outFile(QStringLiteral("slips.pdf")));
        QVERIFY2(text.contains(QLatin1String("Automobile Benefit Slip Amounts")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Société Générale Ltée")));
        const QHash<QString, QStringList> printed = PrintedAmounts(text);
        Currency federal;
        for (const QStringList &row : slipRows(QStringLiteral("slips.csv"))) {
            QCOMPARE(printed[row[4]].value(0), row[8]);
            federal += Currency::fromPlainString(row[8]);
        }
        QVERIFY2(QRegularExpression(QStringLiteral("COMPANY TOTALS: +%1 ")
                                        .arg(QRegularExpression::escape(FormatDollars(Value(federal)))))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        QCOMPARE(text.count(QLatin1String("ABLE, OWNED")), 1);
        QVERIFY(!text.contains(QLatin1String("HILL, WALKER")));
    }
};

QTEST_MAIN(TestSlipAmounts)
#include "tst_slip_amounts.moc"
