/*
 * Decides which database the program opens and keeps server passwords out of the settings by
 * moving them into libpq's password file. The chosen location is the environment's
 * TOLVANE_DATABASE when it is set and not blank, else the stored setting, and any password is
 * stripped before a location is stored. SavePassword turns a URI into a four-field key of host,
 * port, database and user, reads the existing password file, replaces every matching line or
 * appends one, and hands the whole text to WritePrivateFile. WritePrivateFile writes a ".part"
 * file beside the target, syncs it and renames it over the target.
 */
#include "DatabaseLocation.h"

#include "ProgramState.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString Section = QStringLiteral("Database");
const QString Key = QStringLiteral("Location");

// A field of a password file line: ':' and '\' are escaped with '\'.
QString Escaped(const QString &field)
{
    // Backslashes are doubled before colons are escaped, so the backslash added in front of a
    // colon is not doubled again: "a:b\c" becomes "a\:b\\c".
    QString out = field;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return out;
}

// The first four fields of a password file line, as written (escapes kept).
QStringList LeadingFields(const QString &line)
{
    // A field is appended only when a ':' ends it, so the password after the fourth colon is never
    // collected. A line with fewer than four colons gives fewer fields and can never equal a key.
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < line.size() && fields.size() < 4; ++i) {
        // An escape pair is copied whole, so "\:" stays inside its field and matches the output of
        // Escaped.
        if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) {
            field += line[i];
            field += line[++i];
        } else if (line[i] == QLatin1Char(':')) {
            fields.append(field);
            field.clear();
        } else {
            field += line[i];
        }
    }
    return fields;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes `data` under a temporary name beside `path`, readable by its owner only from
// the start, syncs it and renames it into place.
QString WritePrivateFile(const QString &path, const QByteArray &data)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray part = target + ".part";
    // Creating with mode 0600 keeps the new file private from its first byte; the umask can only
    // remove bits from that mode.
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return SystemReason(errno);
    int error = 0;
    // O_CREAT keeps the mode of a ".part" file that already exists, so the mode is set again
    // explicitly.
    if (::fchmod(fd, 0600) != 0)
        error = errno;
    // This loop resumes after short writes and after EINTR. A write of zero bytes is taken as
    // ENOSPC, so the loop cannot spin forever.
    for (qsizetype written = 0; !error && written < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + written, std::size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            written += n;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // The close error is kept only when nothing failed earlier, so the first reason is the one
    // reported.
    if (::close(fd) != 0 && !error)
        error = errno;
    // The rename swaps the target only after a complete, synced write. On any error the ".part"
    // file is removed and the target is left as it was.
    if (!error && ::rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(part.constData());
        return SystemReason(error);
    }
    return QString();
}
} // namespace

bool IsServerLocation(const QString &location)
{
    const QString trimmed = location.trimmed();
    return trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString StoredDatabaseLocation()
{
    return GetSetting(ApplicationTitle, Section, Key).trimmed();
}

void SetStoredDatabaseLocation(const QString &location)
{
    // The location is trimmed and stripped of its password before it is saved, so the settings
    // never hold a secret.
    SaveSetting(ApplicationTitle, Section, Key, LocationWithoutPassword(location.trimmed()));
}

QString EnvironmentDatabaseLocation()
{
    return qEnvironmentVariable("TOLVANE_DATABASE").trimmed();
}

QString ChosenDatabaseLocation()
{
    const QString environment = EnvironmentDatabaseLocation();
    // Because the environment value is trimmed, a TOLVANE_DATABASE made only of blanks counts as
    // unset.
    return environment.isEmpty() ? StoredDatabaseLocation() : environment;
}

QString LocationWithoutPassword(const QString &uri, QString *password)
{
    // A location that is not a server location is returned exactly as given: untrimmed, and
    // `password` is left unchanged.
    if (!IsServerLocation(uri))
        return uri;
    QUrl url(uri.trimmed(), QUrl::TolerantMode);
    QString found = url.password(QUrl::FullyDecoded);
    QUrlQuery query(url);
    // A password in "user:secret@" wins over a password= query item. Every password item is
    // removed either way.
    if (query.hasQueryItem(QStringLiteral("password"))) {
        if (found.isEmpty())
            found = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
        query.removeAllQueryItems(QStringLiteral("password"));
        url.setQuery(query);
    }
    url.setPassword(QString());
    if (password)
        *password = found;
    return url.toString(QUrl::FullyEncoded);
}

QString PasswordFilePath()
{
    const QString named = qEnvironmentVariable("PGPASSFILE");
    // An empty PGPASSFILE is treated like an unset one.
    return named.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : named;
}

QString SavePassword(const QString &uri, const QString &password)
{
    const QUrl url(uri.trimmed(), QUrl::TolerantMode);
    const QUrlQuery query(url);
    // A host= or user= query item takes the place of the host or user in the authority part.
    QString host = url.host(QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    QString database = url.path(QUrl::FullyDecoded);
    if (database.startsWith(QLatin1Char('/')))
        database.remove(0, 1);
    QString user = url.userName(QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("user")))
        user = query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
    // A port= item wins. With no port in the URI, url.port() returns -1, which leaves the field
    // empty, so it becomes "*".
    const QString port = query.hasQueryItem(QStringLiteral("port"))
                             ? query.queryItemValue(QStringLiteral("port"))
                             : (url.port() > 0 ? QString::number(url.port()) : QString());
    // What the URI leaves out matches anything, as libpq's own defaults would be used.
    const auto field = [](const QString &value) { return value.isEmpty() ? QStringLiteral("*") : Escaped(value); };
    const QStringList key{field(host.isEmpty() ? QStringLiteral("localhost") : host), field(port), field(database),
                          field(user)};
    const QString entry = key.join(QLatin1Char(':')) + QLatin1Char(':') + Escaped(password);

    QStringList lines;
    QFile existing(PasswordFilePath());
    if (existing.exists()) {
        // An existing file that cannot be read stops the save with Qt's reason, so nothing is
        // overwritten.
        if (!existing.open(QIODevice::ReadOnly))
            return existing.errorString();
        lines = QString::fromUtf8(existing.readAll()).split(QLatin1Char('\n'));
        // The file's final newline would leave an empty last element; dropping it keeps blank
        // lines from building up across saves.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    bool replaced = false;
    for (QString &line : lines) {
        // Comment lines are never matched. Every line whose key matches is replaced, so duplicate
        // entries all receive the new password.
        if (!line.startsWith(QLatin1Char('#')) && LeadingFields(line) == key) {
            line = entry;
            replaced = true;
        }
    }
    if (!replaced)
        lines.append(entry);
    return WritePrivateFile(PasswordFilePath(), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
