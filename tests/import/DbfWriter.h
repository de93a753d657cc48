#pragma once

// Writes real dBASE III tables with shapelib, as the earlier DOS product left them:
// texts in the DOS code page (the bytes are given as they stand in the file) and, by
// default, no code page in the header.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QVariant>
#include <shapefil.h>

namespace DbfTest {

struct Column {
    const char *name;
    char type; // 'C' character, 'N' numeric
    int width;
    int decimals = 0;
};

// A cell: QByteArray for a character field (bytes as stored), a number for a numeric
// one, an invalid QVariant for a blank field.
using Row = QList<QVariant>;

// languageDriver 0 leaves the header without a code page, as the DOS files have it.
// Rows whose index is in `deleted` are marked deleted.
inline bool Write(const QString &path, const QList<Column> &columns, const QList<Row> &rows, int languageDriver = 0,
                  const QList<int> &deleted = {})
{
    const QByteArray codePage = "LDID/" + QByteArray::number(languageDriver);
    DBFHandle dbf = DBFCreateEx(path.toLocal8Bit().constData(), codePage.constData());
    if (!dbf)
        return false;
    for (const Column &c : columns)
        DBFAddNativeFieldType(dbf, c.name, c.type, c.width, c.decimals);
    for (int r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < columns.size(); ++f) {
            const QVariant cell = rows[r].value(f);
            if (!cell.isValid())
                DBFWriteNULLAttribute(dbf, r, f);
            else if (columns[f].type == 'C')
                DBFWriteStringAttribute(dbf, r, f, cell.toByteArray().constData());
            else
                DBFWriteDoubleAttribute(dbf, r, f, cell.toDouble());
        }
        if (deleted.contains(r))
            DBFMarkRecordDeleted(dbf, r, 1);
    }
    DBFClose(dbf);
    // shapelib names the file with ".dbf" in lower case: give it the name asked for.
    const QFileInfo asked(path);
    const QString written = asked.path() + QLatin1Char('/') + asked.completeBaseName() + QStringLiteral(".dbf");
    if (written == path)
        return true;
    QFile::remove(path);
    return QFile::rename(written, path);
}

} // namespace DbfTest
