// What the three record screens share: the window, the toolbar, the keys and the closing.
#include "RecordScreen.h"

#include "Commands.h"
#include "DbState.h"
#include "Prompts.h"
#include "ToolbarIcons.h"
#include "WindowPosition.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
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
    Qt::Key altKey;
    Command edit;
    Command remove;
};

const ScreenCommands Screens[] = {
    {"Company", "Companies", CompanyIcon, Qt::Key_C, &MainCommands::CompanyEdit, &MainCommands::CompanyDelete},
    {"Employee", "Employees", EmployeeIcon, Qt::Key_E, &MainCommands::EmployeeEdit, &MainCommands::EmployeeDelete},
    {"Vehicle", "Vehicles", VehicleIcon, Qt::Key_V, &MainCommands::VehiclesEdit, &MainCommands::VehiclesDelete},
};

const ScreenCommands *CommandsOf(const QString &screen)
{
    for (const ScreenCommands &entry : Screens) {
        if (screen == QLatin1String(entry.screen))
            return &entry;
    }
    return nullptr;
}

} // namespace

RecordScreen::RecordScreen(const QString &name) : m_name(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
}

void RecordScreen::BuildToolBar(const RecordToolTips &tips)
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    // Icons with tooltips: ten buttons with captions would not fit the screens' width.
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setIconSize(QSize(24, 24));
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
        for (const ScreenCommands &entry : Screens) {
            if (code == entry.altKey && m_name != QLatin1String(entry.screen)) {
                Run(Commands().*(entry.edit));
                return true;
            }
        }
        return false;
    }
    if (code == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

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
    Closed();
    event->accept();
}

int AskSaveChanges(const QString &record)
{
    return MsgBox(QStringLiteral("Do you want to save changes to ") + record + QStringLiteral(" record?"),
                  MsgButtons::YesNoCancel, MsgIcon::Question);
}
