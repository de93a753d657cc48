// Where the program keeps its databases and reads its shipped files, on real folders
// laid out as a build folder, a portable copy and an installed program.
#include "ProgramLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each row builds a tree of folders and empty files under a fresh temporary root and points HOME,
// TOLVANE_HOME and XDG_DATA_HOME inside it. It then builds ProgramLayout from a pretend executable
// folder and compares the path it returns with the row's expected one.
class TestProgramLayout : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> m_root;

    // Maps a root-relative path to an absolute one. An empty path stays empty, so in
    // setEnvironment an empty column means an unset variable, not the root.
    QString path(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : QDir(m_root->path()).filePath(relative);
    }

    // Creates each entry under the root: a folder when it ends in "/", else a file.
    void make(const QStringList &entries) const
    {
        for (const QString &entry : entries) {
            if (entry.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(path(entry)));
                continue;
            }
            // QFile does not create folders, so the parent is made first, and the file is left
            // empty.
            QVERIFY(QDir().mkpath(QFileInfo(path(entry)).path()));
            QFile file(path(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // The environment of one case: TOLVANE_HOME and XDG_DATA_HOME set or not, and a home.
    void setEnvironment(const QString &tolvaneHome, const QString &xdgDataHome) const
    {
        // HOME is always set inside the root, so the home fallback, .local/share/Tolvane, lands in
        // the temporary tree.
        qputenv("HOME", path(QStringLiteral("home")).toUtf8());
        if (tolvaneHome.isEmpty())
            qunsetenv("TOLVANE_HOME");
        else
            qputenv("TOLVANE_HOME", path(tolvaneHome).toUtf8());
        if (xdgDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", path(xdgDataHome).toUtf8());
    }

    // These columns are shared by both tables. Every path in them is relative to the root, and an
    // empty variable column leaves that variable unset.
    static void addColumns()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("tolvaneHome");
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("expected");
    }

  private slots:
    // Runs before each row. emplace destroys the previous QTemporaryDir, which removes its tree,
    // so one row's files never satisfy another row's lookup.
    void init() { m_root.emplace(); }

    // The rows fix an order. TOLVANE_HOME wins outright. Otherwise a build folder, or a folder
    // holding PROV2001.ini, is used as it is. An installed layout uses XDG_DATA_HOME/Tolvane, or
    // HOME/.local/share/Tolvane when XDG_DATA_HOME is unset.
    void dataFolder_data()
    {
        addColumns();
        const QStringList installed{QStringLiteral("usr/bin/"), QStringLiteral("usr/share/tolvane/PROV2001.ini")};
        QTest::newRow("build folder") << QStringList{QStringLiteral("build/bin/")} << "build/bin"
                                      << ""
                                      << "xdg"
                                      << "build/bin";
        QTest::newRow("portable copy") << QStringList{QStringLiteral("copy/PROV2001.ini")} << "copy"
                                       << ""
                                       << "xdg"
                                       << "copy";
        QTest::newRow("installed, XDG_DATA_HOME set") << installed << "usr/bin"
                                                      << ""
                                                      << "xdg"
                                                      << "xdg/Tolvane";
        QTest::newRow("installed, home only") << installed << "usr/bin"
                                              << ""
                                              << ""
                                              << "home/.local/share/Tolvane";
        QTest::newRow("TOLVANE_HOME before the installed folder") << installed << "usr/bin"
                                                                  << "mine"
                                                                  << "xdg"
                                                                  << "mine";
        QTest::newRow("TOLVANE_HOME before the build folder")
            << QStringList{QStringLiteral("build/bin/")} << "build/bin"
            << "mine"
            << ""
            << "mine";
    }
    void dataFolder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, executable);
        QFETCH(QString, tolvaneHome);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        make(entries);
        setEnvironment(tolvaneHome, xdgDataHome);
        // ProgramLayout is built only after make and setEnvironment, so this row's files and
        // variables are in place.
        QCOMPARE(ProgramLayout(path(executable)).dataFolder(), path(expected));
    }

    // A copy in the data folder, whether in TOLVANE_HOME or in XDG_DATA_HOME/Tolvane, comes before
    // the installed usr/share/tolvane copy.
    void shippedFile_data()
    {
        addColumns();
        const QString installedRates = QStringLiteral("usr/share/tolvane/PROV2001.ini");
        const QString ownRates = QStringLiteral("xdg/Tolvane/PROV2001.ini");
        QTest::newRow("installed") << QStringList{QStringLiteral("usr/bin/"), installedRates} << "usr/bin"
                                   << ""
                                   << "xdg" << installedRates;
        QTest::newRow("installed, the user's own copy")
            << QStringList{QStringLiteral("usr/bin/"), installedRates, ownRates} << "usr/bin"
            << ""
            << "xdg" << ownRates;
        QTest::newRow("installed, a copy in TOLVANE_HOME")
            << QStringList{QStringLiteral("usr/bin/"), installedRates, QStringLiteral("mine/PROV2001.ini")} << "usr/bin"
            << "mine"
            << "xdg"
            << "mine/PROV2001.ini";
        QTest::newRow("build folder") << QStringList{QStringLiteral("build/bin/PROV2001.ini")} << "build/bin"
                                      << ""
                                      << ""
                                      << "build/bin/PROV2001.ini";
        // TOLVANE_HOME becomes the data folder but holds no copy, so the file beside the
        // executable is returned.
        QTest::newRow("TOLVANE_HOME without a copy")
            << QStringList{QStringLiteral("build/bin/PROV2001.ini")} << "build/bin"
            << "mine"
            << ""
            << "build/bin/PROV2001.ini";
        // Missing everywhere: the path where the user's copy belongs, for the message.
        QTest::newRow("nowhere") << QStringList{QStringLiteral("usr/bin/"), QStringLiteral("usr/share/tolvane/")}
                                 << "usr/bin"
                                 << ""
                                 << "xdg" << ownRates;
    }
    // The expected path also goes through path(), so both sides are absolute paths under the same
    // root.
    void shippedFile()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, executable);
        QFETCH(QString, tolvaneHome);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        make(entries);
        setEnvironment(tolvaneHome, xdgDataHome);
        QCOMPARE(ProgramLayout(path(executable)).shippedFile(QStringLiteral("PROV2001.ini")), path(expected));
    }
};

QTEST_GUILESS_MAIN(TestProgramLayout)
#include "tst_programlayout.moc"
