#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// Shows the help document: its topics on the left, the text on the right, and a
// keyword search ("&Search:", Alt+S) that lists the topics whose text holds every
// word of the keyword (see HelpTextMatches). Esc closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Loads the document, or its French version when the interface is in French (see
    // HelpDocumentIn); false (and nothing shown) when it cannot be read.
    bool Load(const QString &path);
    void ShowContents();
    void ShowSearch(const QString &keyword = QString());
    // The anchors of the topics whose text answers the keyword, in the document's order.
    QStringList Search(const QString &keyword) const;

    static HelpWindow &instance();

    QLabel *lblSearch = nullptr;
    QListWidget *lstTopics = nullptr;
    QLineEdit *txtKeyword = nullptr;
    QTextBrowser *txtHelp = nullptr;

private:
    HelpWindow();
    void RetranslateUi();
    void ListTopics(const QStringList &anchors);
    // Widens the topic list to its longest title.
    void FitTopicTitles();

    struct Topic {
        QString anchor;
        QString title;
        QString text;
    };
    QList<Topic> m_topics;
};
