// What the three record screens share: the window, the toolbar, the keys and the closing.
#include "RecordScreen.h"

#include "Commands.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "Prompts.h"
#include "ToolbarIcons.h"
#include "WindowPosition.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolBar>

namespace {

using Command = std::function<void()> MainCommands::*;

// A record screen as the others reach it: its toolbar button and Alt key open its edit
// window; its own Delete button and Ctrl+D run its delete command.
struct ScreenCommands {
    const char *screen;
    const char *button;
    QIcon (*icon)();
    // Matched against the screen's own name, so a screen never gets a button or Alt key for
    // itself.
    Qt::Key altKey;
    // The toolbar action's object name and text for the other screens.
    Command edit;
    Command remove;
};

const ScreenCommands Screens[] = {
    {"Company", "Companies", CompanyIcon, Qt::Key_C, &MainCommands::CompanyEdit, &MainCommands::CompanyDelete},
    {"Employee", "Employees", EmployeeIcon, Qt::Key_E, &MainCommands::EmployeeEdit, &MainCommands::EmployeeDelete},
    {"Vehicle", "Vehicles", VehicleIcon, Qt::Key_V, &MainCommands::VehiclesEdit, &MainCommands::VehiclesDelete},
};

// Returns nullptr for a name not in Screens; DeleteRecord then does nothing.
const ScreenCommands *CommandsOf(const QString &screen)
{
    for (const ScreenCommands &entry : Screens) {
        if (screen == QLatin1String(entry.screen))
            return &entry;
    }
    return nullptr;
}

} // namespace

// WA_DeleteOnClose frees the screen once it is closed; Qt::Window gives it its own top-level
// window even with a parent.
RecordScreen::RecordScreen(const QString &name) : m_name(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
}

// Removes every connection from any child's signals to this screen. findChildren searches all
// descendants, so the toolbar's actions are cut off too.
void RecordScreen::DisconnectFieldEvents()
{
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
}

void RecordScreen::BuildToolBar(const RecordToolTips &tips)
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    // Icons with tooltips: ten buttons with captions would not fit the screens' width.
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setIconSize(QSize(24, 24));
    // Each action takes the key as both its object name and its text. The lambda is connected with
    // this as context, so the connection ends with the screen.
    auto add = [this](const QString &key, const QIcon &icon, const QString &tip, std::function<void()> act) {
        QAction *button = tbToolBar->addAction(icon, key);
        button->setObjectName(key);
        button->setToolTip(tip);
        connect(button, &QAction::triggered, this, [act = std::move(act)] { act(); });
        return button;
    };
    const QStyle *look = style();
    add(QStringLiteral("New"), look->standardIcon(QStyle::SP_FileIcon), tips.newRecord, [this] { NewRecord(); });
    add(QStringLiteral("Save"), look->standardIcon(QStyle::SP_DialogSaveButton), tips.save, [this] { SaveRecord(); });
    add(QStringLiteral("Print"), PrintIcon(), tips.print, [this] { PrintReport(); });
    // For a screen named in Screens, one entry is skipped and the other two take these tips in
    // table order. On the Employee screen, for example, Companies gets firstEditWindow and
    // Vehicles gets secondEditWindow.
    const QString editTips[] = {tips.firstEditWindow, tips.secondEditWindow};
    int other = 0;
    for (const ScreenCommands &entry : Screens) {
        if (m_name == QLatin1String(entry.screen))
            continue;
        add(QLatin1String(entry.button), entry.icon(), editTips[other++],
            [edit = entry.edit] { Run(Commands().*edit); });
    }
    add(QStringLiteral("Delete"), look->standardIcon(QStyle::SP_TrashIcon), tips.deleteRecord,
        [this] { DeleteRecord(); });
    add(QStringLiteral("First"), look->standardIcon(QStyle::SP_MediaSkipBackward), tips.first, [this] { MoveFirst(); });
    add(QStringLiteral("Previous"), look->standardIcon(QStyle::SP_MediaSeekBackward), tips.previous,
        [this] { MovePrevious(); });
    add(QStringLiteral("Next"), look->standardIcon(QStyle::SP_MediaSeekForward), tips.next, [this] { MoveNext(); });
    add(QStringLiteral("Last"), look->standardIcon(QStyle::SP_MediaSkipForward), tips.last, [this] { MoveLast(); });
}

// Does nothing when no PrintReportsStart command has been set.
void RecordScreen::PrintReport() const
{
    // The Company screen prints the company summaries; the others, the employee's
    // detailed computation.
    const int kind = m_name == QLatin1String("Company") ? 1 : 2;
    if (Commands().PrintReportsStart)
        Commands().PrintReportsStart(kind);
}

void RecordScreen::DeleteRecord() const
{
    if (const ScreenCommands *own = CommandsOf(m_name))
        Run(Commands().*(own->remove));
}

// Returns true when the key was used. Any key with Ctrl goes only through the Ctrl table.
// Ctrl+Alt+X therefore returns false and does not close.
bool RecordScreen::HandleRecordKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    const int code = key->key();
    if (mods & Qt::ControlModifier) {
        switch (code) {
        case Qt::Key_N: NewRecord(); return true;
        case Qt::Key_S: SaveRecord(); return true;
        case Qt::Key_P: PrintReport(); return true;
        case Qt::Key_D: DeleteRecord(); return true;
        case Qt::Key_F: MoveFirst(); return true;
        case Qt::Key_L: MoveLast(); return true;
        // Comma and Less, like Period and Greater, share a key, so both codes are taken whether or
        // not Shift is held.
        case Qt::Key_Comma:
        case Qt::Key_Less: MovePrevious(); return true;
        case Qt::Key_Period:
        case Qt::Key_Greater: MoveNext(); return true;
        default: return false;
        }
    }
    if (mods & Qt::AltModifier) {
        if (code == Qt::Key_X) {
            close();
            return true;
        }
        // Alt plus the letter of another screen opens that screen's edit window. The screen's own
        // letter falls through to false.
        for (const ScreenCommands &entry : Screens) {
            if (code == entry.altKey && m_name != QLatin1String(entry.screen)) {
                Run(Commands().*(entry.edit));
                return true;
            }
        }
        return false;
    }
    // Escape closes only when neither Ctrl nor Alt is held, because both branches above return
    // first.
    if (code == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// Returns true when the move ran past an end and landed on the first or last record. With five
// records, Next with discarded set and position 3 goes to absolute position 3 and returns false.
// With position 5 it goes to the last record and returns true. Previous with discarded set and
// position 5 goes to min(4, 4) = 4.
bool RecordScreen::MoveAfterQuestions(Recordset &set, Move move, qsizetype position, bool discarded)
{
    const qsizetype count = set.RecordCount();
    switch (move) {
    case Move::First: set.MoveFirst(); return false;
    case Move::Last: set.MoveLast(); return false;
    case Move::Next:
        if (discarded && position < count) {
            set.SetAbsolutePosition(position);
            return false;
        }
        // When a record was discarded the cursor is not stepped, because the earlier branch
        // already handled a position still in range.
        if (!discarded)
            set.MoveNext();
        if (discarded || set.IsEOF()) {
            set.MoveLast();
            return true;
        }
        return false;
    case Move::Previous:
        if (discarded && position > 0) {
            set.SetAbsolutePosition(std::min(position - 1, count - 1));
            return false;
        }
        if (!discarded)
            set.MovePrevious();
        if (discarded || set.IsBOF()) {
            set.MoveFirst();
            return true;
        }
        return false;
    }
    return false;
}

// bDirty is cleared first, so a later AskSave finds nothing to ask about the record that is gone.
void RecordScreen::HideWithoutRecord()
{
    bDirty = false;
    hide();
}

void RecordScreen::ShowStoredRecord(const ProgramRecordset &set)
{
    if (HasCurrentRecord(set))
        ShowRecord();
    else
        HideWithoutRecord();
}

// Cancel on the save question keeps the window open. Any other answer closes it and saves its
// position under the screen's name.
void RecordScreen::closeEvent(QCloseEvent *event)
{
    if (AskSave() == MsgAnswer::Cancel) {
        event->ignore();
        return;
    }
    SaveWindowPosition(this, m_name);
    // Released once the event loop comes round again; until then nothing may find it as
    // the open screen and ask it to save or show a record.
    bDirty = false;
    setObjectName(QString());
    // Closed() runs only after the dirty flag and the name are cleared, so whatever it triggers no
    // longer treats this screen as the open one.
    Closed();
    event->accept();
}

// Chosen by name: Company and Employee have their own sets, and any other name gets VehicleSet.
const ProgramRecordset &RecordScreen::Records() const
{
    if (m_name == QLatin1String("Company"))
        return CompanySet;
    return m_name == QLatin1String("Employee") ? EmployeeSet : VehicleSet;
}

// Takes the snapshot that later saves compare with what is stored.
void RecordScreen::KeepReadRecord()
{
    m_read = ReadRecord(*Records());
}

RecordAsRead &RecordScreen::ReadOfCurrent()
{
    // Every record the screen shows was read by LoadFields; should the set ever stand on
    // another record than the one read, the check can only start from that record as it
    // is now.
    const Recordset &set = *Records();
    if (set.GetBookmark() != m_read.bookmark)
        m_read = ReadRecord(set);
    return m_read;
}

void RecordScreen::FollowOwnWrite(const QStringList &fields)
{
    // Acts only while the set stands on the record that was read. Otherwise the snapshot belongs
    // to another record and is left as it is.
    if (HasCurrentRecord(Records()) && Records()->GetBookmark() == m_read.bookmark)
        ::FollowOwnWrite(*Records(), m_read, fields);
}

// Repeats until the stored record matches the snapshot or the user stops. After a Yes, the
// snapshot is refreshed, so the next pass finds Unchanged unless the record changed again in the
// meantime.
bool RecordScreen::StoredAsRead()
{
    for (;;) {
        const SinceRead found = CompareWithStored(*Records(), ReadOfCurrent());
        if (found == SinceRead::Unchanged)
            return true;
        if (!ResolveChange(found))
            return false;
    }
}

// Returns nullptr when the user declines. The CheckedWrite is created again on each pass, so every
// attempt checks the record anew.
std::unique_ptr<CheckedWrite> RecordScreen::BeginCheckedWrite()
{
    for (;;) {
        auto write = std::make_unique<CheckedWrite>(AppDb(), *Records(), ReadOfCurrent());
        const SinceRead found = write->found();
        if (found == SinceRead::Unchanged)
            return write;
        // The question waits for the user: no lock may be held meanwhile.
        write.reset();
        if (!ResolveChange(found))
            return nullptr;
    }
}

// Returns true only when the user chose to overwrite the other workstation's change. For a deleted
// record, OK hides the screen, and both answers return false.
bool RecordScreen::ResolveChange(SinceRead found)
{
    const QString record = m_name.toLower();
    Recordset &set = *Records();
    if (found == SinceRead::Deleted) {
        if (AskDeletedElsewhere(record) == MsgAnswer::OK)
            HideWithoutRecord();
        return false;
    }
    const int answer = AskChangedElsewhere(record);
    // Placed again, the cursor reads the record afresh: what the save's other steps and
    // the screen read from it is then the record as now stored.
    set.SetBookmark(m_read.bookmark);
    switch (answer) {
    case MsgAnswer::Yes:
        // What is stored now becomes what the save expects to find; a change made while
        // the question was open is found in its turn.
        if (std::optional<QList<Value>> stored = StoredValues(set, m_read.bookmark))
            m_read.values = std::move(*stored);
        return true;
    // No shows the record as the re-placed cursor now reads it. Cancel, or any other answer,
    // leaves the screen's edits in place.
    case MsgAnswer::No: ShowRecord(); return false;
    default: return false;
    }
}

namespace {

// A question about one kind of record. French words it for each kind (the noun's
// gender changes the sentence), so the kind is the text's disambiguation.
struct RecordQuestion {
    // The English text, which also serves as the translation source.
    const char *source;
    // The record kind, compared with the caller's argument and used as the translation's
    // disambiguation. Changed and Deleted use lower-case kinds; SaveQuestions uses capitalised
    // ones.
    const char *record;
};

constexpr RecordQuestion ChangedQuestions[] = {
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was changed on another workstation after you opened it.\n\n"
                       "Yes: save what is on your screen, replacing the other workstation's changes.\n"
                       "No: show the %1 as it is now stored; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "company"),
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was changed on another workstation after you opened it.\n\n"
                       "Yes: save what is on your screen, replacing the other workstation's changes.\n"
                       "No: show the %1 as it is now stored; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "employee"),
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was changed on another workstation after you opened it.\n\n"
                       "Yes: save what is on your screen, replacing the other workstation's changes.\n"
                       "No: show the %1 as it is now stored; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "vehicle"),
};

constexpr RecordQuestion DeletedQuestions[] = {
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was deleted on another workstation after you opened it, so your changes "
                       "cannot be saved.\n\n"
                       "OK: close the %1; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "company"),
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was deleted on another workstation after you opened it, so your changes "
                       "cannot be saved.\n\n"
                       "OK: close the %1; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "employee"),
    QT_TRANSLATE_NOOP3("Screens",
                       "This %1 was deleted on another workstation after you opened it, so your changes "
                       "cannot be saved.\n\n"
                       "OK: close the %1; your changes are lost.\n"
                       "Cancel: go back to editing without saving.",
                       "vehicle"),
};

constexpr RecordQuestion SaveQuestions[] = {
    QT_TRANSLATE_NOOP3("Screens", "Do you want to save changes to %1 record?", "Company"),
    QT_TRANSLATE_NOOP3("Screens", "Do you want to save changes to %1 record?", "Employee"),
    QT_TRANSLATE_NOOP3("Screens", "Do you want to save changes to %1 record?", "Vehicle"),
};

// The question for `record` in the interface's language. The English names the record
// through %1; a translation may name it in its own words instead.
template <std::size_t N> QString QuestionFor(const RecordQuestion (&questions)[N], const QString &record)
{
    // Matching is exact and case-sensitive. ResolveChange passes m_name.toLower() so that it meets
    // the lower-case kinds.
    for (const RecordQuestion &question : questions) {
        if (record == QLatin1String(question.record)) {
            const QString text = QCoreApplication::translate("Screens", question.source, question.record);
            return text.contains(QLatin1String("%1")) ? text.arg(record) : text;
        }
    }
    // A kind that is not in the table gets the first entry's English text, untranslated, with the
    // name filled in.
    return QString::fromUtf8(questions[0].source).arg(record);
}

} // namespace

int AskChangedElsewhere(const QString &record)
{
    return MsgBox(QuestionFor(ChangedQuestions, record), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                  QCoreApplication::translate("Screens", "Changed on Another Workstation"), 3);
}

int AskDeletedElsewhere(const QString &record)
{
    return MsgBox(QuestionFor(DeletedQuestions, record), MsgButtons::OKCancel, MsgIcon::Exclamation,
                  QCoreApplication::translate("Screens", "Deleted on Another Workstation"), 2);
}

// Guarded wraps the question with the caller's routine and failure handler. NothingAsked means
// there were no edits or no record to save them to.
int RecordScreen::AskSaveRecord(const SaveQuestion &question)
{
    return Guarded(question.routine, question.onFailure, [&] {
        // Without a current record there is no record the edits could go to.
        if (!bDirty || !question.hasRecord())
            return NothingAsked;
        const int answer = AskSaveChanges(question.record);
        // A failed save answers Cancel, so the caller does not go on as if the edits were kept.
        if (answer == MsgAnswer::Yes)
            return question.save() ? MsgAnswer::Yes : MsgAnswer::Cancel;
        if (answer != MsgAnswer::No)
            return MsgAnswer::Cancel;
        // An unnamed record is discarded with bSilentDelete set. The rollback restores the flag
        // when the block ends, even if Run leaves early.
        if (question.unnamed()) {
            QScopedValueRollback<bool> silent(bSilentDelete, true);
            Run(question.discard);
        }
        return MsgAnswer::No;
    });
}

// Shared by AskSaveRecord and any caller that needs only the question. It returns the MsgBox
// answer unchanged.
int AskSaveChanges(const QString &record)
{
    return MsgBox(QuestionFor(SaveQuestions, record), MsgButtons::YesNoCancel, MsgIcon::Question);
}
