#pragma once

// Small pieces the benchmark programs share: running plain SQL on a bare SQLite
// connection (the baseline side), and the median of repeated timings.
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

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
