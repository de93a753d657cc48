/*
 * Checks DataFolder, ProgramFile, ShippedFile and the globals set by InitProgramState, with
 * TOLVANE_HOME aimed at a temporary folder for the whole run. initTestCase writes SHIPPED_TEST.ini
 * beside the test executable, and cleanupTestCase deletes it because that folder outlives the run.
 * The fallback test depends on step order: the executable's copy is found first, then writing a
 * copy into the data folder makes that copy win.
 */
#include "ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Shipped files (rate file, help) are found in the program folder, or beside the
// executable when TOLVANE_HOME names a folder without a copy of its own.
class TestProgramState : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_besideExecutable;

    static void Write(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[ProvON]\n");
    }

  private slots:
    void initTestCase()
    {
        qputenv("TOLVANE_HOME", m_home.path().toUtf8());
        m_besideExecutable = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SHIPPED_TEST.ini"));
        Write(m_besideExecutable);
    }
    void cleanupTestCase() { QFile::remove(m_besideExecutable); }

    void dataFolderIsTolvaneHome()
    {
        // DataFolder returns TOLVANE_HOME made absolute.
        QCOMPARE(DataFolder(), QDir(m_home.path()).absolutePath());
        QCOMPARE(ProgramFile(QStringLiteral("Tlv2001.mdb")),
                 QDir(m_home.path()).filePath(QStringLiteral("Tlv2001.mdb")));
    }

    void shippedFileFallsBackToTheExecutablesFolder()
    {
        QCOMPARE(ShippedFile(QStringLiteral("SHIPPED_TEST.ini")), m_besideExecutable);
        const QString own = ProgramFile(QStringLiteral("SHIPPED_TEST.ini"));
        Write(own);
        QCOMPARE(ShippedFile(QStringLiteral("SHIPPED_TEST.ini")), own);
        // A file found nowhere still yields its path in the data folder.
        QCOMPARE(ShippedFile(QStringLiteral("NOWHERE.ini")), ProgramFile(QStringLiteral("NOWHERE.ini")));
    }

    void startUpNamesTheHelpAndSwitchFiles()
    {
        InitProgramState();
        QCOMPARE(ApplicationTitle, QStringLiteral("Tolvane (2001)"));
        QCOMPARE(IniFilePath, ProgramFile(QStringLiteral("Tlv01W.ini")));
        QCOMPARE(QFileInfo(HelpFilePath).fileName(), QStringLiteral("Tlv01W.HLP"));
    }
};

QTEST_GUILESS_MAIN(TestProgramState)
#include "tst_programstate.moc"
