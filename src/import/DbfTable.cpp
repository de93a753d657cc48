#include "DbfTable.h"

#include "DosCodePage.h"
#include "Failure.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <shapefil.h>

namespace {

constexpr int UnrecognisedFormat = 3343;

// shapelib reads through these hooks from the bytes in memory, so that a table can be
// read from a file or from any buffer alike. A file handle is a pointer to the one
// open MemoryFile; every other file shapelib looks for (".cpg" beside the table) is
// absent, since a DOS table names its code page, if at all, in its own header.
struct MemoryFile {
    const QByteArray *bytes = nullptr;
    SAOffset position = 0;
    bool open = false;
};

thread_local MemoryFile *currentFile = nullptr;

SAFile MemOpen(const char *name, const char *access)
{
    const size_t length = std::strlen(name);
    const bool table =
        length >= 4 && (std::strcmp(name + length - 4, ".dbf") == 0 || std::strcmp(name + length - 4, ".DBF") == 0);
    if (!table || !currentFile || currentFile->open || std::strchr(access, 'w') || std::strchr(access, '+'))
        return nullptr;
    currentFile->open = true;
    currentFile->position = 0;
    return reinterpret_cast<SAFile>(currentFile);
}

MemoryFile &Of(SAFile file)
{
    return *reinterpret_cast<MemoryFile *>(file);
}

SAOffset MemRead(void *target, SAOffset size, SAOffset count, SAFile file)
{
    MemoryFile &f = Of(file);
    const SAOffset total = SAOffset(f.bytes->size());
    if (size == 0 || f.position >= total)
        return 0;
    const SAOffset items = std::min(count, (total - f.position) / size);
    std::memcpy(target, f.bytes->constData() + f.position, items * size);
    f.position += items * size;
    return items;
}

SAOffset MemWrite(void *, SAOffset, SAOffset, SAFile)
{
    return 0;
}

SAOffset MemSeek(SAFile file, SAOffset offset, int whence)
{
    MemoryFile &f = Of(file);
    const SAOffset total = SAOffset(f.bytes->size());
    SAOffset target = offset;
    if (whence == SEEK_CUR)
        target = f.position + offset;
    else if (whence == SEEK_END)
        target = total + offset;
    f.position = target;
    return 0;
}

SAOffset MemTell(SAFile file)
{
    return Of(file).position;
}

int MemFlush(SAFile)
{
    return 0;
}

int MemClose(SAFile file)
{
    Of(file).open = false;
    return 0;
}

int MemRemove(const char *)
{
    return -1;
}

void Quiet(const char *) {}

double Atof(const char *text)
{
    return std::strtod(text, nullptr);
}

struct Closer {
    DBFHandle handle;
    ~Closer() { DBFClose(handle); }
};

// A character field: the bytes in the file's code page, without the blanks (and the
// NULs some writers use) that pad it to its width; null when nothing is left.
Value TextValue(const char *bytes, int width, int codePage)
{
    int length = width;
    while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
        --length;
    // A blank field holds no value, as the dBASE driver read it.
    return length == 0 ? Value() : Value(DecodeDos(QByteArrayView(bytes, length), codePage));
}

// A numeric field: blank (or the asterisks of an overflowed number) is null.
Value NumberValue(const char *bytes, int width)
{
    const QByteArray text = QByteArray(bytes, width).trimmed();
    if (text.isEmpty() || text.startsWith('*'))
        return Value();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? Value(number) : Value();
}

} // namespace

int DbfTable::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

DbfTable ReadDbf(const QByteArray &bytes, int fallbackCodePage)
{
    MemoryFile file;
    file.bytes = &bytes;
    currentFile = &file;
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = MemOpen;
    hooks.FRead = MemRead;
    hooks.FWrite = MemWrite;
    hooks.FSeek = MemSeek;
    hooks.FTell = MemTell;
    hooks.FFlush = MemFlush;
    hooks.FClose = MemClose;
    hooks.Remove = MemRemove;
    hooks.Error = Quiet;
    hooks.Atof = Atof;
    DBFHandle handle = DBFOpenLL("table.dbf", "rb", &hooks);
    currentFile = nullptr;
    const Failure damaged(UnrecognisedFormat, QStringLiteral("Unrecognized database format."));
    if (!handle)
        throw damaged;
    Closer closer{handle};

    DbfTable table;
    const int languageDriverCodePage = CodePageOfLanguageDriver(handle->iLanguageDriver);
    table.codePage = languageDriverCodePage ? languageDriverCodePage : fallbackCodePage;
    const int fieldCount = DBFGetFieldCount(handle);
    for (int i = 0; i < fieldCount; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DbfField field;
        DBFGetFieldInfo(handle, i, name, &field.width, &field.decimals);
        field.name = QString::fromLatin1(name).trimmed();
        field.type = DBFGetNativeFieldType(handle, i);
        if (handle->panFieldOffset[i] + field.width > handle->nRecordLength)
            throw damaged;
        table.fields.append(field);
    }

    const int recordCount = DBFGetRecordCount(handle);
    for (int r = 0; r < recordCount; ++r) {
        currentFile = &file;
        const char *record = DBFReadTuple(handle, r);
        currentFile = nullptr;
        if (!record)
            throw damaged; // the header counts more records than the file holds
        if (record[0] == '*') {
            ++table.deletedRecords;
            continue;
        }
        QList<Value> values;
        values.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i) {
            const DbfField &field = table.fields[i];
            const char *bytesOfField = record + handle->panFieldOffset[i];
            values.append(field.isNumeric() ? NumberValue(bytesOfField, field.width)
                                            : TextValue(bytesOfField, field.width, table.codePage));
        }
        table.records.append(std::move(values));
    }
    return table;
}

DbfTable ReadDbfFile(const QString &path, int fallbackCodePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseRuntime(RuntimeError::FileNotFound);
    return ReadDbf(file.readAll(), fallbackCodePage);
}
