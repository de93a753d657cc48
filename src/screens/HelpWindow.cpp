/*
 * Runs the single help window. Load reads a document as HTML, shows it, and splits it into topics
 * at headings that carry an id; each topic keeps its anchor, title and plain text. Typing in the
 * keyword box lists the matching topics, or all of them when the box is blank, and choosing a
 * topic scrolls the browser to its anchor. ShowContents and ShowSearch bring the window forward,
 * and ShowSearch fills the keyword box, whose textChanged connection rebuilds the list.
 */
#include "HelpWindow.h"

#include "HelpSearch.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

HelpWindow &HelpWindow::instance()
{
    // Made on the first call, with no parent. The static pointer returns the same window on every
    // later call.
    static HelpWindow *window = new HelpWindow;
    return *window;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Help"));
    lstTopics = new QListWidget(this);
    lstTopics->setObjectName(QStringLiteral("lstTopics"));
    txtKeyword = new QLineEdit(this);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));

    // The label names the keyword box, so Alt+S goes to it.
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setBuddy(txtKeyword);
    RetranslateUi();
    // Esc closes the window, as it closes the program's other windows.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *left = new QVBoxLayout;
    left->addWidget(lblSearch);
    left->addWidget(txtKeyword);
    left->addWidget(lstTopics);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(txtHelp, 3);
    resize(760, 520);

    connect(txtKeyword, &QLineEdit::textChanged, this, [this](const QString &keyword) {
        // A keyword of only spaces counts as empty and lists every topic instead of searching.
        if (keyword.trimmed().isEmpty()) {
            QStringList all;
            for (const Topic &topic : std::as_const(m_topics))
                all << topic.anchor;
            ListTopics(all);
        } else {
            ListTopics(Search(keyword));
        }
    });
    connect(lstTopics, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // A null item arrives while ListTopics clears the list, so it is skipped.
        if (item)
            txtHelp->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
}

// The window lives as long as the program: its texts follow the language each time a
// document is loaded.
void HelpWindow::RetranslateUi()
{
    setWindowTitle(tr("Tolvane Help"));
    txtKeyword->setPlaceholderText(tr("Type a keyword"));
    lblSearch->setText(tr("&Search:"));
}

bool HelpWindow::Load(const QString &path)
{
    RetranslateUi();
    QFile file(HelpDocumentIn(CurrentLanguage(), path));
    // On failure the previous document and topics stay as they were.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());
    txtHelp->setHtml(html);

    // Each heading with an id starts a topic that runs to the next such heading.
    m_topics.clear();
    // Headings are matched in the raw HTML: only h2 or h3 written exactly as <hN id="..."> with id
    // as the sole attribute. The title ends at the first closing tag of the same level.
    static const QRegularExpression heading(QStringLiteral("<h([23]) id=\"([^\"]+)\">(.*?)</h\\1>"));
    QRegularExpressionMatchIterator it = heading.globalMatch(html);
    QList<QRegularExpressionMatch> matches;
    while (it.hasNext())
        matches << it.next();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        // Example: headings starting at 100 and 400 in a 900-character file give topics over
        // 100–399 and 400–899. Text before the first heading belongs to no topic.
        const qsizetype end = i + 1 < matches.size() ? matches[i + 1].capturedStart() : html.size();
        QTextDocument body;
        // Each slice is parsed on its own, so tags and entities are gone from the text that is
        // searched.
        body.setHtml(html.mid(matches[i].capturedStart(), end - matches[i].capturedStart()));
        m_topics.append({matches[i].captured(2), matches[i].captured(3), body.toPlainText()});
    }
    // Clearing fires textChanged only if the box held text. The explicit listing below covers the
    // case where it was already empty and no signal fires.
    txtKeyword->clear();
    QStringList all;
    for (const Topic &topic : std::as_const(m_topics))
        all << topic.anchor;
    ListTopics(all);
    FitTopicTitles();
    return true;
}

void HelpWindow::FitTopicTitles()
{
    // Every title whole beside the list's scroll bar, which shows when the topics do
    // not fit the height.
    const int scrollBar = lstTopics->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstTopics);
    lstTopics->setMinimumWidth(lstTopics->sizeHintForColumn(0) + 2 * lstTopics->frameWidth() + scrollBar + 4);
    // The window only grows to its new minimum and is never shrunk here.
    if (width() < minimumSizeHint().width())
        resize(minimumSizeHint().width(), height());
}

void HelpWindow::ListTopics(const QStringList &anchors)
{
    lstTopics->clear();
    for (const Topic &topic : std::as_const(m_topics)) {
        // Items follow the document's order, not the order of the anchors given. Topics that share
        // an anchor are all listed.
        if (!anchors.contains(topic.anchor))
            continue;
        auto *item = new QListWidgetItem(topic.title, lstTopics);
        item->setData(Qt::UserRole, topic.anchor);
    }
}

QStringList HelpWindow::Search(const QString &keyword) const
{
    QStringList found;
    for (const Topic &topic : m_topics) {
        if (HelpTextMatches(topic.text, keyword))
            found << topic.anchor;
    }
    return found;
}

void HelpWindow::ShowContents()
{
    // Clearing the keyword relists all topics before the window is shown.
    txtKeyword->clear();
    txtHelp->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowSearch(const QString &keyword)
{
    // The new text reaches the search through the textChanged connection.
    txtKeyword->setText(keyword);
    show();
    raise();
    activateWindow();
    txtKeyword->setFocus();
}
