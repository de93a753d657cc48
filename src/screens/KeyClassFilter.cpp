/*
 * Installed on a text box as its event filter, it swallows any key press whose typed text holds a
 * character the test refuses, and lets every other event through to the box. The class-letter
 * constructor only wraps IsValidKey with those letters into the test.
 */
#include "KeyClassFilter.h"

#include "TextFunctions.h"

#include <QKeyEvent>
#include <QLineEdit>

KeyClassFilter::KeyClassFilter(QLineEdit *box, const QString &classes)
    : KeyClassFilter(box, [classes](QChar c) { return IsValidKey(c, classes); })
{
}

// Making the box the QObject parent deletes the filter together with the box.
KeyClassFilter::KeyClassFilter(QLineEdit *box, KeyTest accepts) : QObject(box), m_accepts(std::move(accepts))
{
    box->installEventFilter(this);
}

bool KeyClassFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = key->text();
    // Movement keys, Delete and the like type nothing and are not the filter's business.
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
        return false;
    for (const QChar c : text) {
        if (!m_accepts(c))
            return true;
    }
    return false;
}
