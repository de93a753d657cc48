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

// Offsets in a dBASE III header, for tests that make a header lie.
constexpr qint64 RecordCountAt = 4;   // 4 bytes
constexpr qint64 HeaderLengthAt = 8;  // 2 bytes
constexpr qint64 RecordLengthAt = 10; // 2 bytes
// The width byte of field `field` (counted from 0).
constexpr qint64 FieldWidthAt(int field)
{
    return 32 + 32 * qint64(field) + 16;
}

inline QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites `bytes` at `offset` of the file.
inline bool Patch(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

// Overwrites the little-endian number of `size` bytes at `offset`.
inline bool PatchNumber(const QString &path, qint64 offset, quint32 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return Patch(path, offset, bytes);
}

inline quint32 NumberAt(const QString &path, qint64 offset, int size)
{
    const QByteArray bytes = Bytes(path);
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(offset + i));
    return value;
}

// Replaces the first occurrence of `from` in the file with `to` (of the same length).
inline bool Replace(const QString &path, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = Bytes(path).indexOf(from);
    return at >= 0 && from.size() == to.size() && Patch(path, at, to);
}

inline bool Resize(const QString &path, qint64 size)
{
    return QFile::resize(path, size);
}

} // namespace DbfTest
