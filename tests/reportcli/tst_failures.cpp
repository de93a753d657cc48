// tolvane-report and the report screen when something fails: a full disk, a damaged
// database, a write of another program that was killed halfway, options that cannot
// be honoured. The real executable on real files; every message word for word.
#include "../db/DbTestSupport.h"
#include "../db/OtherProgram.h"
#include "CliRunner.h"

#include "DatabaseTrouble.h"
#include "EngineError.h"
#include "PrintReports.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QPushButton>
#include <cerrno>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString NoSpace = QStringLiteral("No space left on device");

// A small file system of its own, mounted for the test (tests run as root), filled to
// the last few bytes the test asks for. Not mounted where the system does not allow it.
class SmallDisk {
  public:
    explicit SmallDisk(unsigned long flags = 0)
    {
        m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                                               flags, "size=256k") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Fills the disk with a file "filler", then frees `room` bytes of it again.
    bool fill(qint64 room)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        return filler.resize(qMax<qint64>(0, filler.size() - room));
    }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// The Employee table's first page of the database, overwritten with `count` bytes of
// 0xA5 from `offset` (negative: from the page's end).
void DamageEmployeePage(const QString &path, int offset, int count)
{
    const int pageSize = DbTest::Rows(path, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    const int root =
        DbTest::Rows(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Employee'")).value(0).toInt();
    QVERIFY(pageSize > 0 && root > 1);
    QByteArray bytes = DbTest::FileBytes(path);
    const qsizetype start = qsizetype(root - 1) * pageSize + (offset < 0 ? pageSize + offset : offset);
    bytes.replace(start, count, QByteArray(count, '\xA5'));
    DbTest::WriteFile(path, bytes);
}

} // namespace

class TestReportFailures : public QObject {
    Q_OBJECT

    ReportFixture f;
    int acme = 0;
    std::optional<QTemporaryDir> out;

    QString database() const { return f.home->filePath(QStringLiteral("Tlv2001.mdb")); }
    CliRun run(const QStringList &arguments, const QString &database = QString())
    {
        return RunReportCli(f.home->path(), out->path(), database.isEmpty() ? this->database() : database,
                            arguments);
    }
    QString outFile(const QString &name) const { return QDir(out->path()).filePath(name); }

  private slots:
    void initTestCase() { ReportFixture::pinLocale(); }
    void init()
    {
        f.setUpReports();
        out.emplace();
        acme = f.addCompany(QStringLiteral("Acme Leasing"));
        f.addVehicle(acme, f.addEmployee(acme, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON")), 25000);
        const int bolt = f.addCompany(QStringLiteral("Bolt Transport"));
        f.addVehicle(bolt, f.addEmployee(bolt, QStringLiteral("BAKER, BO"), QStringLiteral("QC")), 20000);
        const int cord = f.addCompany(QStringLiteral("Cord Cartage"));
        f.addVehicle(cord, f.addEmployee(cord, QStringLiteral("COLE, CY"), QStringLiteral("ON")), 30000);
        f.reopen();
    }
    void cleanup()
    {
        CloseReportScreen();
        out.reset();
        f.tearDown();
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("allCompanies");
        QTest::newRow("pdf, room for the start of it") << QStringLiteral("pdf") << qint64(8192) << false;
        QTest::newRow("csv, no room at all") << QStringLiteral("csv") << qint64(0) << false;
        QTest::newRow("every company, into a folder") << QStringLiteral("pdf") << qint64(8192) << true;
    }
    // A file that does not fit on the disk is not written at all: the older file of its
    // name stays as it was, nothing half-written is left, the message names the file
    // and the system's reason, and the run stops there with exit 3.
    void fullDisk()
    {
        QFETCH(QString, format);
        QFETCH(qint64, room);
        QFETCH(bool, allCompanies);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP("this system does not let the test mount a file system; /dev/full is tried below");
        const QString older = disk.filePath(QStringLiteral("acme.") + format);
        DbTest::WriteFile(older, "the report of last week");
        QVERIFY(disk.fill(room));

        const QString output = allCompanies ? disk.filePath(QStringLiteral("year-end")) : older;
        const QString company = allCompanies ? QStringLiteral("all") : QString::number(acme);
        const CliRun cli = run({QStringLiteral("--company"), company, QStringLiteral("--format"), format,
                                QStringLiteral("--output"), output});
        const QString file =
            allCompanies ? QDir(output).filePath(QStringLiteral("%1 Acme Leasing summary 2001.pdf").arg(acme)) : older;
        QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: cannot write ") + file +
                                           QStringLiteral(": ") + NoSpace});
        QCOMPARE(cli.exitCode, 3);
        QCOMPARE(DbTest::FileBytes(older), QByteArray("the report of last week"));
        QCOMPARE(Files(disk.path()), (QStringList{QStringLiteral("acme.") + format, "filler"}));
        if (allCompanies)
            QCOMPARE(Files(output), QStringList());
    }

    void deviceThatIsFull_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("pdf") << QStringLiteral("pdf");
        QTest::newRow("csv") << QStringLiteral("csv");
    }
    // A device named by --output is written as it is, never replaced; one that takes
    // nothing fails the run.
    void deviceThatIsFull()
    {
        QFETCH(QString, format);
        const CliRun cli = run({QStringLiteral("--company"), QString::number(acme), QStringLiteral("--format"), format,
                                QStringLiteral("--output"), QStringLiteral("/dev/full")});
        QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: cannot write /dev/full: ") + NoSpace});
        QCOMPARE(cli.exitCode, 3);
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // The report screen's PDF file on a full disk: the message names the file and the
    // reason, and no file is left (on a full disk of its own; else a name that leads
    // to /dev/full).
    void screenPdfOnAFullDisk()
    {
        SmallDisk disk;
        QString pdf;
        if (disk.mounted()) {
            QVERIFY(disk.fill(8192));
            pdf = disk.filePath(QStringLiteral("year end.pdf"));
        } else {
            pdf = outFile(QStringLiteral("year end.pdf"));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), pdf));
        }
        SetChosenPrinterName(PdfPrinterChoice());
        SetPdfPathAsker([&](const QString &) { return pdf; });
        PrintReports::Start(ReportKind::CompanySummaries);
        PrintReports *screen = PrintReports::Instance();
        QVERIFY(screen);
        screen->chkReports[0]->setChecked(true);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("The report(s) could not be saved in ") + pdf +
                             QStringLiteral(": No space left on device. No file was written there; print again once "
                                            "the cause is put right, or choose another folder.")});
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        if (disk.mounted())
            QCOMPARE(Files(disk.path()), QStringList{"filler"});
    }

    void unreadableDatabase_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        const QString damaged = QStringLiteral("tolvane-report: the database %1 is damaged and cannot be read. "
                                               "Database Repair, on the File menu of Tolvane, can mend it.");
        QTest::newRow("the Employee page's header") << QStringLiteral("header") << damaged << 2;
        QTest::newRow("the Employee page's records") << QStringLiteral("records") << damaged << 2;
        QTest::newRow("not a database at all")
            << QStringLiteral("text")
            << QStringLiteral("tolvane-report: the file %1 is not a Tolvane database, or it is damaged beyond repair.")
            << 2;
        QTest::newRow("a sound copy") << QString() << QString() << 0;
    }
    // A copy of the database damaged at the Employee table's page: said once, however
    // many companies, with exit 2 and nothing written; the run leaves no file beside
    // the database, whether it could read it or not.
    void unreadableDatabase()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        CloseAppDatabase();
        QTemporaryDir copies;
        const QString copy = copies.filePath(QStringLiteral("copy.mdb"));
        QVERIFY(QFile::copy(database(), copy));
        if (damage == QLatin1String("header"))
            DamageEmployeePage(copy, 0, 64);
        else if (damage == QLatin1String("records"))
            DamageEmployeePage(copy, -256, 256);
        else if (damage == QLatin1String("text"))
            DbTest::WriteFile(copy, "Company,Employee\nAcme,ADAMS\n");
        const CliRun cli = run({QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--database"), copy,
                                QStringLiteral("--output"), out->path()},
                               copy);
        if (message.isEmpty())
            QCOMPARE(cli.errLines, QStringList());
        else
            QCOMPARE(cli.errLines, QStringList{message.arg(copy)});
        QCOMPARE(cli.exitCode, exitCode);
        QCOMPARE(Files(out->path()).size(), exitCode == 0 ? 3 : 0);
        QCOMPARE(Files(copies.path()), QStringList{"copy.mdb"});
    }

    // A write of another program killed halfway leaves a journal that only a writer
    // may play back: the command, which only reads, says so and changes nothing. After
    // Tolvane has opened the file once, the command reads it, as it was before the write.
    void writeOfAKilledProgram()
    {
        CloseAppDatabase();
        {
            OtherProgram writer(database(), QStringLiteral("interrupted"));
            QVERIFY(writer.ready());
            writer.kill();
        }
        QVERIFY(QFileInfo::exists(database() + QStringLiteral("-journal")));
        const QStringList arguments{QStringLiteral("--company"), QString::number(acme), QStringLiteral("--output"),
                                    QStringLiteral("acme.pdf")};
        const CliRun refused = run(arguments);
        QCOMPARE(refused.errLines,
                 QStringList{QStringLiteral("tolvane-report: the database ") + database() +
                             QStringLiteral(" cannot be read: another program was interrupted while writing to it. "
                                            "Start Tolvane once, which finishes the recovery, then run "
                                            "tolvane-report again.")});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(Files(out->path()), QStringList());

        f.reopen();
        QVERIFY(!QFileInfo::exists(database() + QStringLiteral("-journal")));
        const CliRun cli = run(arguments);
        QCOMPARE(cli.errLines, QStringList());
        QCOMPARE(cli.exitCode, 0);
        const QString text = ReportFixture::pdfText(outFile(QStringLiteral("acme.pdf")));
        QVERIFY2(text.contains(QLatin1String("Acme Leasing")) && !text.contains(QLatin1String("changing")),
                 qPrintable(text));
    }

    void optionsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a company twice")
            << QStringList{"--company", "1", "--company", "2"}
            << QStringLiteral("--company is given more than once; give each option once");
        QTest::newRow("an output twice, in both forms")
            << QStringList{"--company", "all", "--output=a", "--output", "b"}
            << QStringLiteral("--output is given more than once; give each option once");
        QTest::newRow("a switch twice") << QStringList{"--company", "all", "--combine", "--combine"}
                                        << QStringLiteral("--combine is given more than once; give each option once");
        QTest::newRow("standard output for every company")
            << QStringList{"--company", "all", "--output", "-"}
            << QStringLiteral("--output - writes one report of one company; name a folder for several files");
        QTest::newRow("standard output for every report")
            << QStringList{"--company", "1", "--report", "all", "--output", "-"}
            << QStringLiteral("--output - writes one report of one company; name a folder for several files");
    }
    void optionsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun cli = run(arguments);
        QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: ") + message});
        QCOMPARE(cli.exitCode, 2);
        QCOMPARE(cli.out, QString());
        QCOMPARE(Files(out->path()), QStringList());
    }

    // "--output -": the one file on standard output, as it would be written to a file,
    // and nothing in the working folder.
    void standardOutput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << QStringLiteral("csv");
        QTest::newRow("pdf") << QStringLiteral("pdf");
    }
    void standardOutput()
    {
        QFETCH(QString, format);
        const QStringList arguments{QStringLiteral("--company"), QString::number(acme), QStringLiteral("--format"),
                                    format, QStringLiteral("--output")};
        const CliRun piped = run(arguments + QStringList{QStringLiteral("-")});
        QCOMPARE(piped.errLines, QStringList());
        QCOMPARE(piped.exitCode, 0);
        QCOMPARE(Files(out->path()), QStringList());
        const CliRun written = run(arguments + QStringList{QStringLiteral("acme.") + format});
        QCOMPARE(written.exitCode, 0);
        if (format == QLatin1String("csv")) {
            QCOMPARE(piped.out, QString::fromUtf8(DbTest::FileBytes(outFile(QStringLiteral("acme.csv")))));
            QVERIFY(piped.out.contains(QLatin1String("Acme Leasing")));
        } else {
            QVERIFY(piped.out.startsWith(QLatin1String("%PDF-")));
            QVERIFY(piped.out.trimmed().endsWith(QLatin1String("%%EOF")));
        }
    }

    void missingFolder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        QTest::newRow("two levels below the working folder") << QStringLiteral("below") << QString();
        QTest::newRow("at the root") << QStringLiteral("root")
                                     << QStringLiteral("; tolvane-report makes no folder at the root of the file "
                                                       "system: make it first");
        QTest::newRow("in a folder that cannot be written")
            << QStringLiteral("read-only") << QStringLiteral(": Read-only file system");
    }
    // A missing folder for several files is made below an existing folder other than
    // the root that the user can write in, and nowhere else.
    void missingFolder()
    {
        QFETCH(QString, where);
        QFETCH(QString, message);
        std::optional<SmallDisk> readOnly;
        QString folder;
        QString expected;
        if (where == QLatin1String("below")) {
            folder = outFile(QStringLiteral("2001/year-end"));
        } else if (where == QLatin1String("root")) {
            folder = QStringLiteral("/tolvane-report-test-%1/year-end").arg(QCoreApplication::applicationPid());
            expected = QStringLiteral("no folder ") + folder + message;
        } else {
            readOnly.emplace(MS_RDONLY);
            if (!readOnly->mounted())
                QSKIP("this system does not let the test mount a file system");
            folder = readOnly->filePath(QStringLiteral("year-end"));
            expected =
                QStringLiteral("cannot make the folder ") + folder + QStringLiteral(" in ") + readOnly->path() + message;
        }
        const CliRun cli =
            run({QStringLiteral("--company"), QStringLiteral("all"), QStringLiteral("--output"), folder});
        if (expected.isEmpty()) {
            QCOMPARE(cli.errLines, QStringList());
            QCOMPARE(cli.exitCode, 0);
            QCOMPARE(Files(folder).size(), 3);
        } else {
            QCOMPARE(cli.errLines, QStringList{QStringLiteral("tolvane-report: ") + expected});
            QCOMPARE(cli.exitCode, 2);
            QVERIFY(!QFileInfo::exists(folder));
            QVERIFY(where != QLatin1String("root") || !QFileInfo::exists(QFileInfo(folder).absolutePath()));
        }
    }

    void failureTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("damaged, naming a query")
            << EngineError::NotADatabase << QStringLiteral("SELECT * FROM Employee WHERE Prov = 'QC'")
            << QStringLiteral("Cannot open database. It may not be a database that your application recognizes, "
                              "or the file may be corrupt. (3049)");
        QTest::newRow("a lock, naming a query")
            << EngineError::TableLockedForRead << QStringLiteral("select Name1 from Company")
            << QStringLiteral("The table is already opened exclusively by another user. (3008)");
        QTest::newRow("a table's name stays")
            << EngineError::TableNotFound << QStringLiteral("Employee")
            << QStringLiteral("Cannot find the input table or query 'Employee'. Make sure it exists and that its "
                              "name is spelled correctly. (3078)");
    }
    // What the command tells of a failure never carries a statement.
    void failureTexts()
    {
        QFETCH(int, number);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QCOMPARE(FailureText(Failure(number, EngineDescription(number, item))), text);
    }
};

QTEST_MAIN(TestReportFailures)
#include "tst_failures.moc"
