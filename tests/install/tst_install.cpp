// Tolvane installed as a desktop program: `cmake --install` into a temporary prefix,
// the installed program started with a fresh home, the menu entry and metainfo checked
// by the desktop's own validators, and the Debian package's file list and dependencies.
#include "Database.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Base name shared by the menu entry, the metainfo file and every icon, so each of them is looked
// up under this one id.
const QString AppId = QStringLiteral("ca.tolvane.Tolvane");

// Every file the installation must hold, relative to the prefix.
QStringList InstalledFiles()
{
    // Twelve fixed files. Both the installation check and the package-contents check iterate this
    // list, so an entry added here is required in both places.
    QStringList files{QStringLiteral("bin/tolvane"),
                      QStringLiteral("bin/tolvane-report"),
                      QStringLiteral("share/tolvane/PROV2001.ini"),
                      QStringLiteral("share/tolvane/Tlv01W.HLP"),
                      QStringLiteral("share/applications/%1.desktop").arg(AppId),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId),
                      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
                      QStringLiteral("share/man/man1/tolvane.1.gz"),
                      QStringLiteral("share/man/man1/tolvane-report.1.gz"),
                      QStringLiteral("share/tolvane/Tlv01W-fr.HLP"),
                      QStringLiteral("share/man/fr/man1/tolvane.1.gz"),
                      QStringLiteral("share/man/fr/man1/tolvane-report.1.gz")};
    // Seven raster icon sizes are added to the twelve fixed files, making 19 rows in all, e.g.
    // share/icons/hicolor/48x48/apps/<id>.png.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    return files;
}

// exitCode stays -1 when the command timed out, did not start or crashed, so callers that require
// 0 fail in each of those cases.
struct Run {
    int exitCode = -1;
    QString output;
};

// Runs a command to its end (two minutes at most), its output and errors together.
Run RunCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Merges errors into the output in the order they were written, so a failure message shows
    // everything the command printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // Also returns false at once when the program could not be started, which lands here with the
    // same "did not finish" text and exit code -1.
    if (!process.waitForFinished(120000)) {
        // Kill, then wait, so the stuck process is reaped before its QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        run.output = QStringLiteral("did not finish: ") + program;
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    // After a crash exitCode() has no meaning, so -1 is used instead.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// Every file and folder under a folder, relative to it, with its size.
QStringList Listing(const QString &folder)
{
    QStringList entries;
    // Hidden entries are included and subfolders walked, so a dot-file or dot-folder written
    // anywhere in the tree also changes the listing.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Each entry looks like "usr/bin/tolvane 123456". Folders count as 0, so a new empty
        // folder still shows up, and a rewritten file shows up through its size.
        entries << QDir(folder).relativeFilePath(it.filePath()) + QLatin1Char(' ') +
                       QString::number(it.fileInfo().isDir() ? 0 : it.fileInfo().size());
    }
    // Sorted so that two listings compare equal whatever order the iterator walked in.
    entries.sort();
    return entries;
}

// Whether a database file exists and holds its last table: the program has made it.
bool DatabaseComplete(const QString &file)
{
    // Polled repeatedly while the program may still be writing the file, so it must answer false
    // rather than fail.
    if (!QFile::exists(file))
        return false;
    // Opening a half-written database may throw; catching everything keeps the exception from
    // leaving the wait's lambda, and the next poll tries again.
    try {
        return Database::Open(file)->HasTableDef(QStringLiteral("Vehicle"));
    } catch (...) {
        return false;
    }
}

// The keys of a desktop entry file and their values, as written.
QHash<QString, QString> DesktopEntryKeys(const QString &file)
{
    QHash<QString, QString> keys;
    QFile entry(file);
    // An unreadable file gives an empty hash; every lookup then yields an empty value and the
    // comparisons fail.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        // Splits at the first '=' only, so a value that itself holds '=' stays whole.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no '=' and lines that start with one (equals is -1 or 0), such as
        // "[Desktop Entry]" and blank lines. Localised keys keep their brackets, e.g. "Name[fr]",
        // and a repeated key keeps its last value.
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
    // The root of a system tree; the program is installed with the prefix <root>/usr.
    QTemporaryDir m_root;

    // The <root>/usr prefix makes installed paths read like the package's ./usr/... entries, so
    // both checks use the same relative names.
    QString prefix() const { return m_root.filePath(QStringLiteral("usr")); }
    QString installed(const QString &relative) const { return QDir(prefix()).filePath(relative); }

  private slots:
    void initTestCase()
    {
        // The temporary root must exist before anything is installed into it.
        QVERIFY(m_root.isValid());
        // Installs once for the whole class; CMAKE_COMMAND_PATH and TOLVANE_BUILD_DIR are string
        // macros supplied when the test is compiled.
        const Run install = RunCommand(
            QStringLiteral(CMAKE_COMMAND_PATH),
            {QStringLiteral("--install"), QStringLiteral(TOLVANE_BUILD_DIR), QStringLiteral("--prefix"), prefix()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void installsEveryFileWhereTheDesktopLooks_data()
    {
        QTest::addColumn<QString>("file");
        // One row per file, named by its path, so a failure names the missing file.
        for (const QString &file : InstalledFiles())
            QTest::newRow(qPrintable(file)) << file;
    }
    void installsEveryFileWhereTheDesktopLooks()
    {
        QFETCH(QString, file);
        const QFileInfo info(installed(file));
        // A regular, non-empty file; an empty placeholder or a folder of that name fails.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(file));
        // Only files under bin/ must also be executable.
        if (file.startsWith(QLatin1String("bin/")))
            QVERIFY(info.isExecutable());
    }

    void theInstalledProgramKeepsItsDatabaseInTheUsersDataFolder_data()
    {
        QTest::addColumn<bool>("xdgDataHome");
        QTest::addColumn<QString>("expectedFolder");
        // With XDG_DATA_HOME set, the database is expected in that folder's Tolvane subfolder.
        QTest::newRow("XDG_DATA_HOME set") << true << "data/Tolvane";
        // With only HOME set, the expected place is the default user data folder under HOME,
        // .local/share.
        QTest::newRow("home only") << false << "home/.local/share/Tolvane";
    }
    void theInstalledProgramKeepsItsDatabaseInTheUsersDataFolder()
    {
        QFETCH(bool, xdgDataHome);
        QFETCH(QString, expectedFolder);
        // A fresh user tree per row, outside m_root, so what the program writes for the user never
        // appears in the install listing.
        QTemporaryDir user;
        QVERIFY(QDir(user.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QDir(user.path()).mkpath(QStringLiteral("runtime")));
        // Qt expects the runtime folder to be owner-only, so it is made 0700.
        QFile::setPermissions(user.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TOLVANE_HOME is removed so the program cannot use it and must find its folder from the
        // XDG variables and HOME.
        env.remove(QStringLiteral("TOLVANE_HOME"));
        // Removed first so the "home only" row really lacks it even when the test's own
        // environment sets it.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("HOME"), user.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.filePath(QStringLiteral("runtime")));
        if (xdgDataHome)
            env.insert(QStringLiteral("XDG_DATA_HOME"), user.filePath(QStringLiteral("data")));
        // Offscreen lets the windowed program start without any display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Snapshot of the install tree, to prove the run wrote nothing there.
        const QStringList before = Listing(m_root.path());

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(installed(QStringLiteral("bin/tolvane")), {});
        QVERIFY(program.waitForStarted());
        const QString database = user.filePath(expectedFolder + QStringLiteral("/Tlv2001.mdb"));
        // The windowed program does not exit on its own, so the test polls for up to 20 seconds
        // until the database holds its last table.
        const bool made = QTest::qWaitFor([&] { return DatabaseComplete(database); }, 20000);
        // Killed whether or not the database appeared; its error output is read afterwards for the
        // failure message.
        program.kill();
        program.waitForFinished();
        QVERIFY2(made, qPrintable(QStringLiteral("no database at ") + database + QLatin1Char('\n') +
                                  QString::fromLocal8Bit(program.readAllStandardError())));
        // Nothing written beside the installed program or its shipped files.
        QCOMPARE(Listing(m_root.path()), before);
    }

    void theMenuEntryIsValidAndStartsTheInstalledProgram()
    {
        const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
        // Skipped, not failed, where the validator is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        const Run check = RunCommand(QStringLiteral("desktop-file-validate"), {entry});
        // Warnings also fail: the validator must exit 0 and print nothing.
        QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));

        const QHash<QString, QString> keys = DesktopEntryKeys(entry);
        // A bare program name, found through PATH, so this checks that the installed binary of
        // that name exists and is executable.
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("tolvane"));
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/tolvane"))).isExecutable());
        // The entry's own Icon value must resolve to both a scalable and a 48x48 icon in the
        // installed theme.
        const QString icon = keys.value(QStringLiteral("Icon"));
        QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
        QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));
        // Compared exactly, including the trailing semicolon.
        QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
    }

    // A French desktop shows the menu entry's French name, generic name and comment.
    void theMenuEntryIsInFrenchToo_data()
    {
        // Each row looks up a localised key as written after the first '=' of its line.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("french");
        QTest::newRow("Name") << QStringLiteral("Name[fr]") << QStringLiteral("Tolvane");
        QTest::newRow("GenericName") << QStringLiteral("GenericName[fr]")
                                     << QStringLiteral("Calcul de l'avantage relatif à l'usage d'une automobile");
        QTest::newRow("Comment")
            << QStringLiteral("Comment[fr]")
            << QStringLiteral("Calculer les avantages imposables relatifs aux automobiles des employeurs canadiens et "
                              "en faire rapport");
    }
    void theMenuEntryIsInFrenchToo()
    {
        QFETCH(QString, key);
        QFETCH(QString, french);
        const QHash<QString, QString> keys =
            DesktopEntryKeys(installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
        QCOMPARE(keys.value(key), french);
    }

    // The metainfo gives its name, summary and description in French as well.
    void theMetainfoIsInFrenchToo()
    {
        QFile file(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QHash<QString, QStringList> french;
        while (!xml.atEnd()) {
            // Collects every element marked xml:lang="fr" under its element name, e.g. "name",
            // "summary", "p", "li".
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.attributes().value(QLatin1String("xml:lang")) == QLatin1String("fr")) {
                const QString element = xml.name().toString();
                // readElementText leaves the reader at the element's end tag, so the loop goes on
                // with the next sibling; simplified() folds the XML's line breaks and indentation.
                french[element].append(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
            }
        }
        // Checked after the loop because atEnd() is also true when parsing stopped on an error.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(french.value(QStringLiteral("name")), QStringList{QStringLiteral("Tolvane")});
        QCOMPARE(french.value(QStringLiteral("summary")),
                 QStringList{QStringLiteral("Calculer les avantages imposables relatifs aux automobiles des employeurs "
                                            "canadiens")});
        // The French description must have at least two paragraphs, the first mentioning the right
        // of use.
        QVERIFY(french.value(QStringLiteral("p")).size() >= 2);
        QVERIFY2(french.value(QStringLiteral("p")).first().contains(QStringLiteral("droit d'usage")),
                 qPrintable(french.value(QStringLiteral("p")).first()));
        // Each feature of the list in both languages.
        QFile again(file.fileName());
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Counts "<li" in the raw text, so English and French items are both counted; with 5
        // French items the file must hold 10.
        const int allItems = int(QString::fromUtf8(again.readAll()).count(QStringLiteral("<li")));
        QCOMPARE(french.value(QStringLiteral("li")).size() * 2, allItems);
    }

    // `man -L fr` finds the French manual page of each program, `man -L en` the English one.
    void theManualPagesAreFoundInEachLanguage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        // Four rows: each program in French, expecting the section heading "NOM", and in English,
        // expecting "NAME".
        for (const QString &program : {QStringLiteral("tolvane"), QStringLiteral("tolvane-report")}) {
            QTest::addRow("%s, French", qPrintable(program))
                << program << QStringLiteral("fr") << QStringLiteral("share/man/fr/man1/%1.1.gz").arg(program)
                << QStringLiteral("NOM");
            QTest::addRow("%s, English", qPrintable(program))
                << program << QStringLiteral("en") << QStringLiteral("share/man/man1/%1.1.gz").arg(program)
                << QStringLiteral("NAME");
        }
    }
    void theManualPagesAreFoundInEachLanguage()
    {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            QSKIP("man is not installed (Debian package man-db)");
        // man looks in the language's folders of the folders MANPATH names (not of -M's).
        const QByteArray keptManPath = qgetenv("MANPATH");
        // Points man at the installed tree only, so the page it finds can come from nowhere else.
        qputenv("MANPATH", QFile::encodeName(installed(QStringLiteral("share/man"))));
        // Puts the earlier MANPATH back whenever the test returns, including through a failed
        // check, and unsets it if the kept value is null.
        const auto restore = qScopeGuard([&] {
            if (keptManPath.isNull())
                qunsetenv("MANPATH");
            else
                qputenv("MANPATH", keptManPath);
        });
        // -w prints the path of the page man would show without showing it; it must be exactly the
        // installed page for that language.
        const Run where =
            RunCommand(QStringLiteral("man"), {QStringLiteral("-L"), language, QStringLiteral("-w"), program});
        QVERIFY2(where.exitCode == 0, qPrintable(where.output));
        QCOMPARE(where.output.trimmed(), installed(page));
        // "-P cat" sends the formatted page straight to the output; the heading must stand alone
        // on its own line.
        const Run shown = RunCommand(QStringLiteral("man"), {QStringLiteral("-L"), language, QStringLiteral("-P"),
                                                             QStringLiteral("cat"), program});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.output));
        QVERIFY2(shown.output.contains(QLatin1Char('\n') + heading + QLatin1Char('\n')), qPrintable(shown.output));
    }

    void theMetainfoIsValid()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("appstreamcli")).isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        // --no-net keeps validation to checks that need no network access.
        const Run check = RunCommand(QStringLiteral("appstreamcli"),
                                     {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                      installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    // The report command runs on a server without a desktop: it must not need the window
    // or printing libraries, while the program itself does (which shows the check reads
    // the executables' real dependencies).
    void onlyTheProgramNeedsWindowAndPrinterLibraries_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("windows");
        // The built executables are checked, not the installed copies.
        QTest::newRow("tolvane") << QStringLiteral(TOLVANE_BUILD_DIR "/bin/tolvane") << true;
        QTest::newRow("tolvane-report") << QStringLiteral(TOLVANE_BUILD_DIR "/bin/tolvane-report") << false;
    }
    void onlyTheProgramNeedsWindowAndPrinterLibraries()
    {
        QFETCH(QString, executable);
        QFETCH(bool, windows);
        // The dynamic section lists each shared library the executable names directly.
        const Run elf = RunCommand(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), executable});
        QVERIFY2(elf.exitCode == 0, qPrintable(elf.output));
        QStringList needed;
        // A line ending "(NEEDED) Shared library: [libQt6Gui.so.6]" captures "libQt6Gui.so.6".
        static const QRegularExpression neededLine(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
        for (auto match = neededLine.globalMatch(elf.output); match.hasNext();)
            needed.append(match.next().captured(1));
        // Both executables need Gui; finding it proves the readelf output was actually parsed.
        QVERIFY2(needed.contains(QStringLiteral("libQt6Gui.so.6")), qPrintable(needed.join(QLatin1Char(' '))));
        // Widgets and PrintSupport must be present exactly when the row says the executable has
        // windows.
        for (const QString &library : {QStringLiteral("libQt6Widgets.so.6"), QStringLiteral("libQt6PrintSupport.so.6")})
            QVERIFY2(needed.contains(library) == windows,
                     qPrintable(library + QStringLiteral(" in ") + needed.join(QLatin1Char(' '))));
    }

    void thePackageHoldsTheProgramAndNamesItsDependencies()
    {
        QTemporaryDir out;
        // Builds the package from the build tree's CPack configuration into a temporary folder.
        const Run pack = RunCommand(QStringLiteral(CPACK_COMMAND_PATH),
                                    {QStringLiteral("--config"), QStringLiteral(TOLVANE_BUILD_DIR "/CPackConfig.cmake"),
                                     QStringLiteral("-B"), out.path()});
        QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("tolvane_*.deb")}, QDir::Files);
        // Exactly one matching package; two would leave it unclear which one is checked.
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const Run info =
            RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
        QCOMPARE(info.exitCode, 0);
        // Substring checks: each name only has to appear somewhere in the Depends field.
        for (const char *package :
             {"libqt6widgets6", "libqt6printsupport6", "libsqlite3-0", "libshp2", "fonts-liberation2"})
            QVERIFY2(info.output.contains(QLatin1String(package)), package);

        const Run contents = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
        QCOMPARE(contents.exitCode, 0);
        for (const QString &file : InstalledFiles())
            QVERIFY2(contents.output.contains(QStringLiteral(" ./usr/") + file + QLatin1Char('\n')), qPrintable(file));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
