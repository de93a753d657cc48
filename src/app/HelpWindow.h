#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// Shows the help document: its topics on the left, the text on the right, and a
// keyword search that lists the topics whose text holds the keyword.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the document; false (and nothing shown) when it cannot be read.
    bool Load(const QString &path);
    void ShowContents();
    void ShowSearch(const QString &keyword = QString());
    // Topics whose text contains the keyword, without regard to case.
    QStringList Search(const QString &keyword) const;

    static HelpWindow &instance();

    QListWidget *lstTopics = nullptr;
    QLineEdit *txtKeyword = nullptr;
    QTextBrowser *txtHelp = nullptr;

private:
    HelpWindow();
    void ListTopics(const QStringList &anchors);

    struct Topic {
        QString anchor;
        QString title;
        QString text;
    };
    QList<Topic> m_topics;
};
