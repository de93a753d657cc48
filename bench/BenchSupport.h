#pragma once

// Small pieces the benchmark programs share: running plain SQL on a bare SQLite
// connection (the baseline side), and the median of repeated timings.
#include <QCryptographicHash>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

// "Vehicle 100000 rows 1f3a09c2e7b1": every row of the table in rowid order, each value
// with its storage class, as a short MD5; two results of the same work must agree.
inline QString TableDigest(const QString &path, const QString &table)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QCryptographicHash md5(QCryptographicHash::Md5);
    sqlite3_stmt *select = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid")).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr);
    qint64 rows = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(select); ++c) {
            const char type = char('0' + sqlite3_column_type(select, c));
            md5.addData(QByteArrayView(&type, 1));
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(select, c));
            md5.addData(QByteArrayView(bytes, sqlite3_column_bytes(select, c)));
            md5.addData(QByteArrayView("|", 1));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return QStringLiteral("%1 %2 rows %3").arg(table).arg(rows).arg(QString::fromLatin1(md5.result().toHex().left(12)));
}

// Runs SQL on a bare connection; a failure ends the benchmark, whose figures would
// mean nothing.
inline void Exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "SQLite: %s\n", error);
        std::exit(1);
    }
}

inline double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
