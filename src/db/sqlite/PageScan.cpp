/*
 * Recovers (rowid, name) pairs of one table straight from the database file's bytes, without
 * SQLite. PageReader reads the page size from the header and fetches pages, and CollectPages walks
 * the table's b-tree from its root to gather every reachable page. ScanTablePages then tries every
 * byte offset of each page as the start of a leaf cell and keeps those that RecordAt accepts as a
 * whole record of the expected shape. Every read is bounded by the page, so damaged bytes give no
 * record instead of a read past the data.
 */
#include "PageScan.h"

#include <QFile>
#include <optional>

namespace {

constexpr quint8 InteriorTablePage = 0x05;
// A tree deeper than this is a loop in damaged pages.
constexpr int MaxDepth = 32;

class PageReader {
  public:
    explicit PageReader(const QString &path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        const QByteArray header = m_file.read(100);
        if (header.size() < 100)
            return;
        // The page size is the big-endian two bytes at offset 16 of the 100-byte header, where 1
        // stands for 65536. A size that is not a power of two of at least 512 leaves m_pageSize at
        // 0, so has() refuses every page.
        const int size = (quint8(header[16]) << 8) | quint8(header[17]);
        m_pageSize = size == 1 ? 65536 : size;
        if (m_pageSize < 512 || (m_pageSize & (m_pageSize - 1)) != 0)
            m_pageSize = 0;
        else
            m_pageCount = quint32(m_file.size() / m_pageSize);
    }
    bool has(quint32 page) const { return m_pageSize > 0 && page >= 1 && page <= m_pageCount; }
    QByteArray page(quint32 number)
    {
        // Page numbers start at 1, so page n begins at (n - 1) times the page size.
        m_file.seek(qint64(number - 1) * m_pageSize);
        return m_file.read(m_pageSize);
    }

  private:
    QFile m_file;
    int m_pageSize = 0;
    quint32 m_pageCount = 0;
};

// Reads `length` bytes at `at` as a big-endian unsigned number; the bytes 01 02 give 258.
quint32 Big(const QByteArray &bytes, int at, int length)
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// SQLite's variable-length integer at `at`; nothing when it runs past `end`.
std::optional<qint64> Varint(const QByteArray &bytes, int &at, int end)
{
    // Each of the first eight bytes adds its low seven bits while its high bit is set, and a ninth
    // byte adds all eight. For example, 0x81 0x00 gives 128, and `at` ends past the bytes read.
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return std::nullopt;
        const quint8 byte = quint8(bytes[at++]);
        if (i == 8) {
            value = (value << 8) | byte;
            break;
        }
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            break;
    }
    return qint64(value);
}

// The bytes a field of serial type `type` takes; nothing for the reserved types.
std::optional<qint64> ContentSize(qint64 type)
{
    // Types 0 to 9 have fixed sizes. From 12 on, an even type is a blob of (type - 12) / 2 bytes
    // and an odd one a text of (type - 13) / 2 bytes, so type 19 is three bytes of text.
    static const int sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 0 || type == 10 || type == 11)
        return std::nullopt;
    if (type < 10)
        return sizes[type];
    return (type - (type % 2 == 0 ? 12 : 13)) / 2;
}

// The leaf cell that starts at `at`, when it is a whole record of the shape.
std::optional<std::pair<qint64, QString>> RecordAt(const QByteArray &page, int at, const RecordShape &shape)
{
    const int end = int(page.size());
    const std::optional<qint64> payload = Varint(page, at, end);
    const std::optional<qint64> rowid = Varint(page, at, end);
    // A cell starts with the payload size and then the rowid. The payload must fit in the page,
    // the rowid must be positive, and the payload must hold at least two bytes.
    if (!payload || !rowid || *rowid <= 0 || *payload < 2 || at + *payload > end)
        return std::nullopt;
    const int start = at;
    const std::optional<qint64> headerSize = Varint(page, at, end);
    if (!headerSize || *headerSize < 2 || *headerSize > *payload)
        return std::nullopt;
    const int headerEnd = start + int(*headerSize);
    qint64 contentSize = 0;
    qint64 nameOffset = -1;
    qint64 nameSize = 0;
    int field = 0;
    while (at < headerEnd) {
        const std::optional<qint64> type = Varint(page, at, headerEnd);
        const std::optional<qint64> size = type ? ContentSize(*type) : std::nullopt;
        // A size past the record is damage (and would overflow the sum).
        if (!size || *size > *payload || field >= shape.fields)
            return std::nullopt;
        // The key field must be stored as NULL (type 0); its value is the rowid.
        if (field == shape.keyField && *type != 0)
            return std::nullopt;
        // Only a text value (an odd type from 13 on) becomes the name; any other type leaves the
        // name empty.
        if (field == shape.nameField && *type >= 13 && *type % 2 == 1) {
            nameOffset = contentSize;
            nameSize = *size;
        }
        contentSize += *size;
        if (contentSize > *payload)
            return std::nullopt;
        ++field;
    }
    // The header must end exactly where its size says and list exactly shape.fields types, and
    // header plus contents must equal the payload; these checks are what reject a random offset.
    if (at != headerEnd || field != shape.fields || *headerSize + contentSize != *payload)
        return std::nullopt;
    QString name;
    if (nameOffset >= 0)
        name = QString::fromUtf8(page.constData() + headerEnd + nameOffset, nameSize).trimmed();
    return std::make_pair(*rowid, name);
}

void CollectPages(PageReader &reader, quint32 number, int depth, QSet<quint32> &pages)
{
    // Pages already collected, missing from the file or deeper than MaxDepth are skipped, so a
    // loop in damaged pointers ends.
    if (depth > MaxDepth || !reader.has(number) || pages.contains(number))
        return;
    pages.insert(number);
    const QByteArray page = reader.page(number);
    // Page 1 holds the 100-byte file header before its page header.
    const int at = number == 1 ? 100 : 0;
    if (page.size() < at + 12 || quint8(page[at]) != InteriorTablePage)
        return;
    // In an interior page the cell count sits at offset 3 and the right-most child at 8, with cell
    // pointers from 12; each cell starts with its 4-byte child page number.
    const int cells = int(Big(page, at + 3, 2));
    for (int i = 0; i < cells; ++i) {
        const int pointer = at + 12 + 2 * i;
        if (pointer + 2 > page.size())
            break;
        const int cell = int(Big(page, pointer, 2));
        if (cell + 4 <= page.size())
            CollectPages(reader, Big(page, cell, 4), depth + 1, pages);
    }
    CollectPages(reader, Big(page, at + 8, 4), depth + 1, pages);
}

} // namespace

QHash<qint64, QString> ScanTablePages(const QString &path, quint32 rootPage, const RecordShape &shape)
{
    QHash<qint64, QString> found;
    // Without a field count or a key field no record can match.
    if (shape.fields <= 0 || shape.keyField < 0)
        return found;
    PageReader reader(path);
    QSet<quint32> pages;
    CollectPages(reader, rootPage, 0, pages);
    for (const quint32 number : pages) {
        const QByteArray page = reader.page(number);
        // Every offset, not only those the cell list gives: the list may be what was damaged.
        for (int at = 0; at < page.size(); ++at) {
            if (const auto record = RecordAt(page, at, shape)) {
                // A rowid met several times keeps the first non-empty name found, in the set's
                // order of pages; found[...] makes an entry even when the name is empty.
                QString &name = found[record->first];
                if (name.isEmpty())
                    name = record->second;
            }
        }
    }
    return found;
}
