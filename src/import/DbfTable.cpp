#include "DbfTable.h"

#include <QCoreApplication>

#include "DosCodePage.h"
#include "Failure.h"

#include <QDir>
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

constexpr int FileHeaderSize = 32;
constexpr int FieldDescriptorSize = 32;
constexpr char FieldListEnd = 0x0D;
constexpr char EndOfFileMark = 0x1A;
// A header is at most 64 KiB long (its length is a 16-bit number); its field list,
// read to its end mark, never runs further than one descriptor past that.
constexpr qsizetype LongestHead = 0x10000 + FieldDescriptorSize;

// A table read from memory has no file to name.
Failure Damaged(const QString &file, const QString &what)
{
    if (file.isEmpty())
        return Failure(
            UnrecognisedFormat,
            QCoreApplication::translate("Import", "The table is damaged: %1. Nothing from this file can be imported.")
                .arg(what));
    return Failure(
        UnrecognisedFormat,
        QCoreApplication::translate("Import", "The file %1 is damaged: %2. Nothing from this file can be imported.")
            .arg(QDir::toNativeSeparators(file), what));
}

Failure Unreadable(const QFile &file)
{
    if (file.fileName().isEmpty())
        return Failure(RuntimeError::FileNotFound,
                       QCoreApplication::translate("Import", "The table cannot be read: %1.").arg(file.errorString()));
    return Failure(RuntimeError::FileNotFound, QCoreApplication::translate("Import", "The file %1 cannot be read: %2.")
                                                   .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

unsigned At(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

// A field's name as its descriptor holds it, for messages: up to its first NUL.
QString NameInDescriptor(QByteArrayView descriptor, int number)
{
    QByteArray name = descriptor.first(11).toByteArray();
    name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    const QString shown = QString::fromLatin1(name).trimmed();
    bool printable = !shown.isEmpty();
    for (const QChar c : shown)
        printable = printable && c.isPrint();
    return printable ? shown : QCoreApplication::translate("Import", "number %1").arg(number);
}

// Control characters are no part of any text the earlier product kept; they are taken
// out (and counted) before the text is stored.
QString WithoutControls(QString text, int &dropped)
{
    const qsizetype before = text.size();
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    dropped += int(before - text.size());
    return text;
}

// A character field: the bytes in the file's code page, without the blanks (and the
// NULs some writers use) that pad it to its width and without control characters;
// null when nothing is left.
Value TextValue(const char *bytes, int width, int codePage, int &dropped)
{
    int length = width;
    while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
        --length;
    QString text = WithoutControls(DecodeDos(QByteArrayView(bytes, length), codePage), dropped);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // A blank field holds no value, as the dBASE driver read it.
    return text.isEmpty() ? Value() : Value(text);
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

DbfLayout CheckDbfHeader(QByteArrayView head, qint64 fileSize, char lastByte, const QString &file)
{
    if (fileSize <= FileHeaderSize || head.size() <= FileHeaderSize)
        throw Damaged(file, QCoreApplication::translate("Import", "it is too short to be a dBASE table"));
    DbfLayout layout;
    layout.countedRecords = qint64(At(head, 4) | At(head, 5) << 8 | At(head, 6) << 16) | qint64(At(head, 7)) << 24;
    layout.headerLength = int(At(head, 8) | At(head, 9) << 8);
    layout.recordLength = int(At(head, 10) | At(head, 11) << 8);

    const qsizetype scanned = std::min(head.size(), LongestHead);
    qsizetype listEnd = FileHeaderSize;
    while (listEnd < scanned && head[listEnd] != FieldListEnd)
        listEnd += FieldDescriptorSize;
    if (listEnd >= scanned)
        throw Damaged(file, QCoreApplication::translate("Import", "its list of fields has no end"));
    const int fieldCount = int((listEnd - FileHeaderSize) / FieldDescriptorSize);
    if (fieldCount == 0)
        throw Damaged(file, QCoreApplication::translate("Import", "it describes no fields"));

    // The records start right after the field list's end mark; some writers leave NUL
    // bytes between the two, which the header length then covers.
    const qsizetype headerEnd = listEnd + 1;
    bool headerLengthFits =
        layout.headerLength >= headerEnd && layout.headerLength <= fileSize && layout.headerLength <= head.size();
    for (qsizetype i = headerEnd; headerLengthFits && i < layout.headerLength; ++i)
        headerLengthFits = head[i] == '\0';
    if (!headerLengthFits) {
        throw Damaged(file, QCoreApplication::translate(
                                "Import", "its header says it is %1 bytes long, but its %2 fields end at byte %3")
                                .arg(layout.headerLength)
                                .arg(fieldCount)
                                .arg(headerEnd));
    }

    int fieldBytes = 0;
    for (int i = 0; i < fieldCount; ++i) {
        const QByteArrayView descriptor = head.sliced(FileHeaderSize + i * FieldDescriptorSize, FieldDescriptorSize);
        const int width = int(At(descriptor, 16));
        if (width == 0)
            throw Damaged(file, QCoreApplication::translate("Import", "its field %1 has a length of 0")
                                    .arg(NameInDescriptor(descriptor, i + 1)));
        fieldBytes += width;
    }
    // Each record starts with its deletion mark.
    if (layout.recordLength != fieldBytes + 1) {
        throw Damaged(file, QCoreApplication::translate(
                                "Import", "its header says each record is %1 bytes long, but its fields and the "
                                          "deletion mark take %2 bytes")
                                .arg(layout.recordLength)
                                .arg(fieldBytes + 1));
    }

    const qint64 dataBytes = fileSize - layout.headerLength;
    layout.completeRecords = dataBytes / layout.recordLength;
    const qint64 rest = dataBytes % layout.recordLength;
    layout.partialRecord = rest > 1 || (rest == 1 && lastByte != EndOfFileMark);
    return layout;
}

DbfLayout CheckDbfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable(file);
    const qint64 size = file.size();
    const QByteArray head = file.read(LongestHead);
    char last = 0;
    if (size > 0 && (!file.seek(size - 1) || !file.getChar(&last)))
        throw Unreadable(file);
    return CheckDbfHeader(head, size, last, path);
}

DbfTable ReadDbf(const QByteArray &bytes, int fallbackCodePage, const QString &file)
{
    DbfTable table;
    table.layout = CheckDbfHeader(bytes, bytes.size(), bytes.isEmpty() ? '\0' : bytes.back(), file);

    MemoryFile memory;
    memory.bytes = &bytes;
    currentFile = &memory;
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
    const Failure damaged = Damaged(file, QCoreApplication::translate("Import", "it is not a dBASE table"));
    if (!handle)
        throw damaged;
    Closer closer{handle};
    // Every record the file holds whole is read; the caller has compared their number
    // with the header's.
    handle->nRecords = int(table.layout.completeRecords);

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
        currentFile = &memory;
        const char *record = DBFReadTuple(handle, r);
        currentFile = nullptr;
        if (!record)
            throw damaged;
        if (record[0] == '*') {
            ++table.deletedRecords;
            continue;
        }
        QList<Value> values;
        values.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i) {
            const DbfField &field = table.fields[i];
            const char *bytesOfField = record + handle->panFieldOffset[i];
            values.append(field.isNumeric()
                              ? NumberValue(bytesOfField, field.width)
                              : TextValue(bytesOfField, field.width, table.codePage, table.controlCharactersDropped));
        }
        table.records.append(std::move(values));
    }
    return table;
}

DbfTable ReadDbfFile(const QString &path, int fallbackCodePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable(file);
    return ReadDbf(file.readAll(), fallbackCodePage, path);
}
