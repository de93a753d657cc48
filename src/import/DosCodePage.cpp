#include "DosCodePage.h"

#include <QCoreApplication>

#include "Failure.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

int CodePageOfLanguageDriver(int languageDriver)
{
    // The language drivers of dBASE III/IV and their successors, by code page.
    static const QHash<int, int> codePages = {
        {0x01, 437},  {0x02, 850},  {0x03, 1252}, {0x08, 865},  {0x09, 437},  {0x0A, 850}, {0x0B, 437}, {0x0D, 437},
        {0x0E, 850},  {0x0F, 437},  {0x10, 850},  {0x11, 437},  {0x12, 850},  {0x14, 850}, {0x15, 437}, {0x16, 850},
        {0x17, 865},  {0x18, 437},  {0x19, 437},  {0x1A, 850},  {0x1B, 437},  {0x1C, 863}, {0x1D, 850}, {0x1F, 852},
        {0x22, 852},  {0x23, 852},  {0x24, 860},  {0x25, 850},  {0x26, 866},  {0x37, 850}, {0x40, 852}, {0x57, 1252},
        {0x58, 1252}, {0x59, 1252}, {0x64, 852},  {0x65, 866},  {0x66, 865},  {0x67, 861}, {0x6A, 737}, {0x6B, 857},
        {0x6C, 863},  {0xC8, 1250}, {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253},
    };
    return codePages.value(languageDriver, 0);
}

namespace {

// The converters made so far, by code page; they last as long as the program and are
// closed when it ends.
struct Converters : QHash<int, iconv_t> {
    Converters() = default;
    Converters(const Converters &) = delete;
    Converters &operator=(const Converters &) = delete;
    ~Converters()
    {
        for (iconv_t cd : std::as_const(*this))
            iconv_close(cd);
    }
};

// One converter per code page, made on first use; iconv_t is not shareable while
// converting, so the conversion holds the lock.
iconv_t Converter(int codePage)
{
    static Converters converters;
    auto found = converters.constFind(codePage);
    if (found != converters.constEnd())
        return *found;
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == iconv_t(-1))
        throw Failure(
            5, QCoreApplication::translate("Import", "Code page %1 cannot be read on this system").arg(codePage));
    converters.insert(codePage, cd);
    return cd;
}

QMutex &ConverterLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

QString DecodeDos(QByteArrayView bytes, int codePage)
{
    if (bytes.isEmpty())
        return QString();
    // Plain ASCII is the same in every code page we read.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }))
        return QString::fromLatin1(bytes.data(), bytes.size());

    QMutexLocker locker(&ConverterLock());
    iconv_t cd = Converter(codePage);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QString out;
    out.resize(bytes.size());
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char *outPtr = reinterpret_cast<char *>(out.data());
    size_t outLeft = size_t(out.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            // A byte the code page leaves undefined: shown as the replacement character.
            if (outLeft < sizeof(char16_t))
                break;
            const char16_t replacement = 0xFFFD;
            std::memcpy(outPtr, &replacement, sizeof replacement);
            outPtr += sizeof replacement;
            outLeft -= sizeof replacement;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            break; // E2BIG cannot happen: one byte never gives more than one UTF-16 unit here
        }
    }
    out.resize(qsizetype((reinterpret_cast<QChar *>(outPtr) - out.data())));
    return out;
}
