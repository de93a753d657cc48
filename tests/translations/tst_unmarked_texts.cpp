// Every text a person reads goes through the translation system: a scan of the sources
// for string literals handed straight to a widget, a message box or the print surface
// outside tr()/translate()/QT_TRANSLATE_NOOP, and a run of lupdate over the sources into
// a copy of the catalogue, which must find no new text and leave none unfinished.

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// The calls whose text arguments a person reads: widget captions, the prompt service
// and the print surface.
const QStringList ReadCalls{
    // widgets
    QStringLiteral("setText"),
    QStringLiteral("setWindowTitle"),
    QStringLiteral("addAction"),
    QStringLiteral("addMenu"),
    QStringLiteral("setTitle"),
    QStringLiteral("setToolTip"),
    QStringLiteral("setStatusTip"),
    QStringLiteral("setWhatsThis"),
    QStringLiteral("setPlaceholderText"),
    QStringLiteral("setHeaderLabels"),
    QStringLiteral("setHorizontalHeaderLabels"),
    QStringLiteral("setItemText"),
    QStringLiteral("addItem"),
    QStringLiteral("addItems"),
    QStringLiteral("addTab"),
    QStringLiteral("setTabText"),
    QStringLiteral("showMessage"),
    QStringLiteral("setLabelText"),
    QStringLiteral("setPrefix"),
    QStringLiteral("setSuffix"),
    QStringLiteral("setSpecialValueText"),
    QStringLiteral("QLabel"),
    QStringLiteral("QPushButton"),
    QStringLiteral("QCheckBox"),
    QStringLiteral("QRadioButton"),
    QStringLiteral("QGroupBox"),
    QStringLiteral("QAction"),
    QStringLiteral("QMenu"),
    // the prompt service
    QStringLiteral("MsgBox"),
    QStringLiteral("Confirm"),
    QStringLiteral("ConfirmNo"),
    QStringLiteral("InputBox"),
    QStringLiteral("ErrorMsg"),
    QStringLiteral("RunSteps"),
    // the print surface
    QStringLiteral("PrintText"),
    QStringLiteral("print"),
};

// Literals that are no words and stay as they are in every language. A literal with no
// letter at all (numbers, punctuation, spaces, line breaks) is always allowed.
const QList<QRegularExpression> &NotWords()
{
    static const QList<QRegularExpression> patterns{
        // The routine a failure box names in its title ("Repair.OpenDbExclusive").
        QRegularExpression(QStringLiteral("^[A-Za-z]+\\.[A-Za-z0-9_]+$")),
        // The program's own name and its database file.
        QRegularExpression(QStringLiteral("^Tolvane$")),
        QRegularExpression(QStringLiteral("^Tlv\\d{4}\\.mdb$")),
        // A number picture or an amount's sign pattern ("#,##0.00", "$").
        QRegularExpression(QStringLiteral("^[#0.,$%()\\- ]+$")),
        // A time picture ("HH:mm").
        QRegularExpression(QStringLiteral("^[Hhms]+(:[Hhms]+)*$")),
        // The report language choice names each language in itself.
        QRegularExpression(QStringLiteral("^(English|Français)$")),
        // A field of a record set whose stored value is shown ("Name1").
        QRegularExpression(QStringLiteral("^Name1?$")),
    };
    return patterns;
}

struct Literal {
    QString file;
    int line = 0;
    QString text;
};

// The source with its comments blanked out (line breaks kept), so that a literal's
// line number is still right and a commented-out call is not read.
QString WithoutComments(const QString &source)
{
    QString out = source;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = String;
            else if (c == u'\'')
                state = Char;
            break;
        case Line:
            if (c == u'\n')
                state = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                state = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case String:
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                state = Code;
            break;
        case Char:
            // A character is no text to read; blanking it keeps '"' from opening a text.
            if (c == u'\'') {
                state = Code;
            } else {
                out[i] = u' ';
                if (c == u'\\' && i + 1 < out.size())
                    out[++i] = u' ';
            }
            break;
        }
        if ((state == Line || state == Block) && i < out.size() && out[i] == u'/')
            out[i] = u' ';
    }
    return out;
}

// `code` with the insides of its string literals blanked out, so that a call's name
// written inside a text is not taken for a call.
QString WithoutLiterals(QString code)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    for (auto it = literal.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = m.capturedStart(1); i < m.capturedEnd(1); ++i)
            code[i] = u' ';
    }
    return code;
}

// The end of the parenthesised list that opens at `open`, skipping literals.
qsizetype ClosingParen(const QString &code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < code.size() && code[i] != c; ++i) {
                if (code[i] == u'\\')
                    ++i;
            }
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return code.size();
}

// `arguments` with every tr(...), translate(...) and QT_*_NOOP(...) call blanked out.
QString WithoutMarkedTexts(QString arguments)
{
    static const QRegularExpression marked(
        QStringLiteral("\\b(tr|translate|TranslateIn|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3)\\s*\\("));
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = marked.match(arguments, from);
        if (!m.hasMatch())
            return arguments;
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = ClosingParen(arguments, open);
        for (qsizetype i = m.capturedStart(); i <= close && i < arguments.size(); ++i) {
            if (arguments[i] != u'\n')
                arguments[i] = u' ';
        }
        from = close;
    }
}

// `text` as written in the source, escapes and all ("\\n\\n").
bool IsWords(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("\\\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|[0-7]{1,3}|.)"));
    const QString unescaped = QString(text).remove(escape);
    if (!std::any_of(unescaped.cbegin(), unescaped.cend(), [](QChar c) { return c.isLetter(); }))
        return false;
    return std::none_of(NotWords().cbegin(), NotWords().cend(),
                        [&](const QRegularExpression &p) { return p.match(text).hasMatch(); });
}

// The literals with words that `source` hands to a call a person reads, unmarked.
QList<Literal> UnmarkedLiterals(const QString &file, const QString &source)
{
    static const QRegularExpression call(QStringLiteral("(?<![A-Za-z0-9_])(%1)\\s*\\(").arg(ReadCalls.join(u'|')));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    const QString code = WithoutComments(source);
    QList<Literal> found;
    QSet<qsizetype> seen;
    for (auto it = call.globalMatch(WithoutLiterals(code)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = ClosingParen(code, open);
        const QString arguments = WithoutMarkedTexts(code.mid(open, close - open + 1));
        for (auto lit = literal.globalMatch(arguments); lit.hasNext();) {
            const QRegularExpressionMatch l = lit.next();
            const qsizetype at = open + l.capturedStart();
            if (seen.contains(at) || !IsWords(l.captured(1)))
                continue;
            seen.insert(at);
            found.append({file, int(code.left(at).count(u'\n')) + 1, l.captured(1)});
        }
    }
    return found;
}

QString Describe(const QList<Literal> &literals)
{
    QStringList lines;
    for (const Literal &l : literals)
        lines.append(QStringLiteral("%1:%2: \"%3\"").arg(l.file).arg(l.line).arg(l.text));
    return lines.join(u'\n');
}

struct Run {
    int exitCode = -1;
    QString output;
};

Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

} // namespace

class TestUnmarkedTexts : public QObject {
    Q_OBJECT

  private slots:
    // The scan itself: what it reports in a small source and what it lets pass.
    void theScanFindsUnmarkedTexts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("reported");

        QTest::newRow("label caption") << QStringLiteral("label->setText(QStringLiteral(\"Company name\"));")
                                       << QStringList{QStringLiteral("Company name")};
        QTest::newRow("window title built by formatting")
            << QStringLiteral("setWindowTitle(QStringLiteral(\"Vehicle - \") + name);")
            << QStringList{QStringLiteral("Vehicle - ")};
        QTest::newRow("message box text and title")
            << QStringLiteral("MsgBox(QStringLiteral(\"Save changes?\"), MsgButtons::YesNo, MsgIcon::Question,\n"
                              "       QLatin1String(\"Save\"));")
            << QStringList{QStringLiteral("Save changes?"), QStringLiteral("Save")};
        QTest::newRow("printed label") << QStringLiteral("PrintText(s, 1.0, y, \"Employer:\");")
                                       << QStringList{QStringLiteral("Employer:")};
        QTest::newRow("button made with its caption")
            << QStringLiteral("auto *b = new QPushButton(QStringLiteral(\"Close\"), this);")
            << QStringList{QStringLiteral("Close")};
        QTest::newRow("marked with tr") << QStringLiteral("label->setText(tr(\"Company name\"));") << QStringList{};
        QTest::newRow("marked with translate and an argument")
            << QStringLiteral("MsgBox(QCoreApplication::translate(\"Messages\", \"File %1 (%2)\").arg(a, b));")
            << QStringList{};
        QTest::newRow("marked in a table")
            << QStringLiteral("addAction(QCoreApplication::translate(\"Screens\", Captions[i]));") << QStringList{};
        QTest::newRow("no words") << QStringLiteral(
                                         "label->setText(QStringLiteral(\"0.00\") + QStringLiteral(\" - \"));")
                                  << QStringList{};
        QTest::newRow("routine named in a failure box")
            << QStringLiteral("ErrorMsg(failure, QStringLiteral(\"Repair.OpenDbExclusive\"));") << QStringList{};
        QTest::newRow("commented out") << QStringLiteral("// label->setText(QStringLiteral(\"Old caption\"));")
                                       << QStringList{};
        QTest::newRow("not a caption call")
            << QStringLiteral("settings.setValue(QStringLiteral(\"Window Title\"), 1);") << QStringList{};
        QTest::newRow("line breaks and a name inside a text")
            << QStringLiteral(
                   "MsgBox(QCoreApplication::translate(\"Messages\", \"Failed\") + QStringLiteral(\"\\n\\n\"));\n"
                   "const QString tip = QStringLiteral(\"Press print (Ctrl+P)\");")
            << QStringList{};
        QTest::newRow("a quote character")
            << QStringLiteral("text.replace(QLatin1Char('\"'), QStringLiteral(\"''\"));\nlabel->setText(x);")
            << QStringList{};
        QTest::newRow("a call whose name only ends like one")
            << QStringLiteral("header.resetText(QStringLiteral(\"Name1\"));") << QStringList{};
    }
    void theScanFindsUnmarkedTexts()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, reported);
        QStringList texts;
        for (const Literal &l : UnmarkedLiterals(QStringLiteral("x.cpp"), source))
            texts.append(l.text);
        QCOMPARE(texts, reported);
    }

    void theScanNamesTheLine()
    {
        const QList<Literal> found = UnmarkedLiterals(
            QStringLiteral("db/X.cpp"), QStringLiteral("void f()\n{\n    /* a\n       note */\n    MsgBox(\n"
                                                       "        QStringLiteral(\"Disk full\"));\n}\n"));
        QCOMPARE(Describe(found), QStringLiteral("db/X.cpp:6: \"Disk full\""));
    }

    // Every text in the sources that a person reads is marked for translation.
    void noTextInTheSourcesIsLeftUnmarked()
    {
        const QString root = QStringLiteral(TOLVANE_SOURCE_DIR "/src/");
        QList<Literal> found;
        int scanned = 0;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size());
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            found += UnmarkedLiterals(relative, QString::fromUtf8(file.readAll()));
            ++scanned;
        }
        QVERIFY2(scanned > 0, "no source was scanned");
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("texts not marked for translation:\n") + Describe(found)));
    }

    // lupdate over the sources finds every text already in the catalogue, and the
    // catalogue leaves none unfinished.
    void theCatalogueHoldsEveryTextTranslated()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ts = dir.filePath(QStringLiteral("catalogue.ts"));
        QVERIFY(QFile::copy(QStringLiteral(TOLVANE_SOURCE_DIR "/translations/tolvane_fr_CA.ts"), ts));
        QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

        const Run update = RunTool(QStringLiteral(LUPDATE_PATH),
                                   {QStringLiteral("-locations"), QStringLiteral("none"),
                                    QStringLiteral("-no-obsolete"), QStringLiteral("-no-ui-lines"),
                                    QStringLiteral(TOLVANE_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        QVERIFY2(update.exitCode == 0, qPrintable(update.output));
        static const QRegularExpression found(QStringLiteral("Found \\d+ source text\\(s\\) \\((\\d+) new"));
        const QRegularExpressionMatch counts = found.match(update.output);
        QVERIFY2(counts.hasMatch(), qPrintable(update.output));
        QVERIFY2(
            counts.captured(1) == QLatin1String("0"),
            qPrintable(QStringLiteral("texts missing from the catalogue (run make translations):\n") + update.output));

        const Run release = RunTool(QStringLiteral(LRELEASE_PATH),
                                    {ts, QStringLiteral("-qm"), dir.filePath(QStringLiteral("catalogue.qm"))});
        QVERIFY2(release.exitCode == 0, qPrintable(release.output));
        QVERIFY2(release.output.contains(QLatin1String(" finished and 0 unfinished)")), qPrintable(release.output));
        QVERIFY2(!release.output.contains(QLatin1String("untranslated")), qPrintable(release.output));
    }
};

QTEST_GUILESS_MAIN(TestUnmarkedTexts)
#include "tst_unmarked_texts.moc"
