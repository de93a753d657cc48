#include "HelpSearch.h"

#include "ProgramState.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The words of a text: runs of letters and digits, lower case, without accents.
QStringList Words(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber()) {
            word += c.toLower();
        } else if (c.category() != QChar::Mark_NonSpacing && !word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// A word begins a word of the text, or the text's words written together from one of
// them on ("backup" begins "back" + "up").
bool Begins(const QStringList &text, const QString &word)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString joined;
        for (qsizetype j = i; j < text.size(); ++j) {
            joined += text[j];
            if (joined.startsWith(word))
                return true;
            if (!word.startsWith(joined))
                break;
        }
    }
    return false;
}

} // namespace

bool HelpTextMatches(const QString &text, const QString &keyword)
{
    const QStringList wanted = Words(keyword);
    if (wanted.isEmpty())
        return true;
    const QStringList words = Words(text);
    bool all = true;
    for (const QString &word : wanted)
        all = all && Begins(words, word);
    // The keyword's words written together: "back up" finds "backup".
    return all || Begins(words, wanted.join(QString()));
}

QString HelpDocumentIn(Language language, const QString &path)
{
    if (language == Language::English)
        return path;
    const QFileInfo english(path);
    const QString name = english.completeBaseName() + QStringLiteral("-fr.") + english.suffix();
    const QString beside = english.dir().filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString shipped = ShippedFile(name);
    return QFileInfo::exists(shipped) ? shipped : path;
}
