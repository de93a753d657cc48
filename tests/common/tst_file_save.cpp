// A document written piece by piece is there whole after commit, and not at all after a
// failure or when it is abandoned: an older file of that name stays as it was.
#include "FileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Everything in the folder but the document itself: a left-over part file shows here.
QStringList Others(const QTemporaryDir &dir)
{
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("report.csv"));
    return names;
}

} // namespace

class TestFileSave : public QObject
{
    Q_OBJECT

private slots:
    void writtenInPieces_data()
    {
        QTest::addColumn<bool>("older");
        QTest::addColumn<bool>("commit");
        QTest::newRow("new file, committed") << false << true;
        QTest::newRow("older file, committed") << true << true;
        QTest::newRow("new file, abandoned") << false << false;
        QTest::newRow("older file, abandoned") << true << false;
    }

    void writtenInPieces()
    {
        QFETCH(bool, older);
        QFETCH(bool, commit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        if (older) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("older\r\n");
        }
        // More than the writer gathers before it writes, in many pieces.
        QByteArray expected;
        {
            WholeFileWriter writer(path);
            for (int row = 0; row < 40000; ++row) {
                const QByteArray line = "row " + QByteArray::number(row) + ",1234.56\r\n";
                QVERIFY(writer.write(line));
                expected += line;
            }
            // Until it is committed, the name holds what it held.
            QCOMPARE(Contents(path), older ? QByteArray("older\r\n") : QByteArray("(missing)"));
            if (commit)
                QCOMPARE(writer.commit(), QString());
            else
                writer.abandon();
        }
        QCOMPARE(Contents(path), commit ? expected : older ? QByteArray("older\r\n") : QByteArray("(missing)"));
        QCOMPARE(Others(dir), QStringList());
    }

    // A folder that is not there: the reason is the system's, and nothing is left.
    void missingFolder()
    {
        QTemporaryDir dir;
        WholeFileWriter writer(dir.filePath(QStringLiteral("gone/report.csv")));
        QVERIFY(!writer.write("a,b\r\n"));
        QCOMPARE(writer.commit(), QStringLiteral("No such file or directory"));
    }

    // What goes to a descriptor (standard output) is sent at commit only: a document
    // abandoned half-way sends nothing.
    void descriptorGetsNothingUntilCommit()
    {
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("out")));
        QVERIFY(out.open(QIODevice::ReadWrite));
        {
            WholeFileWriter abandoned(out.handle());
            QVERIFY(abandoned.write("half a document"));
        }
        QCOMPARE(out.size(), 0);
        WholeFileWriter writer(out.handle());
        QVERIFY(writer.write("whole document\n"));
        QCOMPARE(out.size(), 0);
        QCOMPARE(writer.commit(), QString());
        QCOMPARE(Contents(out.fileName()), QByteArray("whole document\n"));
    }

    // A device that takes nothing more fails with the system's reason.
    void fullDevice()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        WholeFileWriter writer(QStringLiteral("/dev/full"));
        writer.write(QByteArray(300 * 1024, 'x'));
        QCOMPARE(writer.commit(), QStringLiteral("No space left on device"));
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "tst_file_save.moc"
