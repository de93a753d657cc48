#pragma once

#include "SaveCheck.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCloseEvent;
class QKeyEvent;
class QToolBar;
class ProgramRecordset;
class Recordset;

// The tooltips of a record screen's toolbar, in the order of its buttons; each screen
// words them its own way. The two "edit window" buttons open the other two screens.
struct RecordToolTips {
    QString newRecord;
    QString save;
    QString print;
    QString firstEditWindow;
    QString secondEditWindow;
    QString deleteRecord;
    QString first;
    QString previous;
    QString next;
    QString last;
};

// The answer of an ask-to-save routine when it asked nothing (no screen, or no changes);
// otherwise it answers MsgAnswer::Yes, No or Cancel.
constexpr int NothingAsked = 0;

// What the main window, the pickers and the other screens need of a record screen
// (Company, Employee, Vehicle), whichever of them is open, and what the three share:
// the toolbar, the keys and the closing. Each screen is a top-level window whose
// object name is its screen name, released when it closes.
class RecordScreen : public QWidget {
    Q_OBJECT
  public:
    // name: "Company", "Employee" or "Vehicle".
    explicit RecordScreen(const QString &name);

    // Unsaved changes on the screen.
    bool bDirty = false;

    // Shows the current record: LoadFields, ConfigureForm, FormatData.
    virtual void ShowRecord() = 0;
    // NewCompany, NewEmployee or NewVehicle.
    virtual void NewRecord() = 0;
    // AskSaveCompany, AskSaveEmployee or AskSaveVehicle on this screen.
    virtual int AskSave() = 0;
    // The "Save" button and Ctrl+S.
    virtual void SaveRecord() = 0;
    // ConfigureForm without reloading: what the screen enables and computes follows the
    // records as now stored (saving a company reconfigures the Employee screen; saving an
    // employee, the Vehicle screen). The screen's unsaved edits stay.
    virtual void Reconfigure() {}

    // The record the screen showed is gone and none takes its place: the screen hides,
    // and its edits, which belonged to that record, go with it, so that no save question
    // asks about them afterwards.
    void HideWithoutRecord();
    // Shows the current record of `set` as stored, or hides the screen when there is none
    // (after a New that could not be written).
    void ShowStoredRecord(const ProgramRecordset &set);

    // This program itself has just written the named fields of the record the screen
    // shows (from another screen's save): the record as the screen read it takes them, so
    // that its next save does not take them for another workstation's change.
    void FollowOwnWrite(const QStringList &fields);

    // The buttons "First", "Previous", "Next", "Last" and their keys.
    void MoveFirst() { Navigate(Move::First); }
    void MovePrevious() { Navigate(Move::Previous); }
    void MoveNext() { Navigate(Move::Next); }
    void MoveLast() { Navigate(Move::Last); }

    QToolBar *tbToolBar = nullptr;

  protected:
    enum class Move { First, Previous, Next, Last };
    // Moves through the screen's records, after its save questions.
    virtual void Navigate(Move move) = 0;
    // Cuts every signal of the screen's own boxes and buttons to the screen. Each screen
    // calls it first thing in its destructor: deleting a window that is still shown moves
    // the focus out of its boxes, and what that emits (an edited combo box's activated)
    // must not reach a screen already half destroyed.
    void DisconnectFieldEvents();
    // Makes the move on `set` once the save questions are answered. `position` is where
    // the record shown stood before them; `discarded` tells that answering No removed it
    // (an abandoned new record), the set then standing after it: Next and Previous count
    // from the removed record's place, so that no record is skipped. True when the move
    // passed the first or the last record and stopped there.
    static bool MoveAfterQuestions(Recordset &set, Move move, qsizetype position, bool discarded);

    // The ask-to-save routine of the three screens, reported under `routine`
    // ("TlvW.AskSaveCompany"): with unsaved edits and a current record (`hasRecord`), asks
    // AskSaveChanges(record). Yes saves (`save`); a save that did not happen answers
    // Cancel, so that the edits stay on screen. No lets the edits go, and a new record
    // still without its name (`unnamed`) is discarded through its Delete command
    // (`discard`) without that command's question (bSilentDelete, cleared however the
    // command ends). Cancel goes back to editing. NothingAsked when nothing was to be
    // saved; `onFailure` after a failure.
    struct SaveQuestion {
        QString routine;
        QString record;
        int onFailure = NothingAsked;
        std::function<bool()> hasRecord;
        std::function<bool()> save;
        std::function<bool()> unnamed;
        std::function<void()> discard;
    };
    int AskSaveRecord(const SaveQuestion &question);

    // Keeps the current record as the screen has just read it (LoadFields, once the
    // record is in the controls), for the check of its next save.
    void KeepReadRecord();
    // The check of a save before it writes anything (the steps that come before the
    // record's own write may ask questions and write other records). True when the stored
    // record is as the screen read it, or the user chose to save over another
    // workstation's change. Otherwise nothing is to be written: the user chose to see the
    // record as now stored (shown, the edits gone), to go back to editing (the edits stay),
    // or to let go of a record deleted meanwhile (the screen hides).
    bool StoredAsRead();
    // Begins the write of the screen's record: the check and the write in one
    // transaction. When another workstation changed the record since the screen read it,
    // asks as StoredAsRead (with no transaction open) and checks again after Yes. Gives
    // the open write when the caller is to write the record and Commit; nullptr when
    // nothing is to be written.
    std::unique_ptr<CheckedWrite> BeginCheckedWrite();

    // Builds tbToolBar: "New", "Save", "Print", the other two screens' edit windows,
    // "Delete", "First", "Previous", "Next", "Last", icons only with these tooltips.
    void BuildToolBar(const RecordToolTips &tips);
    // The keys the three screens share: Ctrl+N, S, P, D, F, L, < and >; Alt and the
    // first letter of another screen; Alt+X and Esc close. A Ctrl or Alt key counts
    // whatever other modifiers are held with it. True when the key was one of them.
    bool HandleRecordKey(const QKeyEvent *key);

    // Closing: the screen's save question (Cancel refuses the close), then its position
    // is kept, it stops counting as open (no edits, no name to be found by) and Closed()
    // does the rest.
    void closeEvent(QCloseEvent *event) override;
    // What a screen does once it is sure to close.
    virtual void Closed() {}

  private:
    void DeleteRecord() const;
    // "Print" and Ctrl+P: the report screen.
    void PrintReport() const;

    // Asks what to do about a record changed or deleted since the screen read it, and
    // does it; true when the user chose to save over the change.
    bool ResolveChange(SinceRead found);
    // The set whose current record the screen shows; m_read, made to name that record.
    const ProgramRecordset &Records() const;
    RecordAsRead &ReadOfCurrent();

    QString m_name;
    // The record shown, as read; see KeepReadRecord.
    RecordAsRead m_read;
};

// The question of a save that finds its record changed on another workstation since
// the screen read it ("vehicle", "employee", "company"): Yes saves what is on screen over
// the change, No shows the record as now stored, Cancel goes back to editing.
int AskChangedElsewhere(const QString &record);
// The notice of a save that finds its record deleted on another workstation: OK lets the
// record go, Cancel goes back to editing.
int AskDeletedElsewhere(const QString &record);

// The save question of the three screens, "Do you want to save changes to <record>
// record?" with Yes, No and Cancel: MsgAnswer::Yes, No or Cancel.
int AskSaveChanges(const QString &record);

// The open screen of that name ("Company", "Employee", "Vehicle"), or nullptr.
RecordScreen *OpenScreen(const QString &name);
// Brings the screen forward: an existing one (even hidden or minimised) is shown,
// restored and focused; otherwise it is created and shown, modeless.
RecordScreen *BringScreenForward(const QString &name);

// The ask-to-save routines as the rest of the program calls them: they ask only when
// the screen is open.
int AskSaveCompany();
int AskSaveEmployee();
int AskSaveVehicle();
// The three in the order of a command that leaves the current company: Vehicle,
// Employee, Company. False when one of them answered Cancel (or its save failed).
bool AskSaveRecordScreens();
