// The company and employee pickers through their real dialogs: the lists, the
// ask-to-save questions before them, choosing, and the records that cannot be found.
#include "../screens/CompanyFixture.h"
#include "Commands.h"
#include "PickerLists.h"
#include "ScriptedPrompts.h"
#include "SelectCompany.h"
#include "SelectEmployee.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Collects each row's shown text in list order, so a comparison checks both which rows are listed
// and how they are sorted.
QStringList Texts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads the record number each row carries under Qt::UserRole; a row without that data gives 0.
// Tests compare these with the numbers the fixture's add calls returned.
QList<int> Numbers(const QListWidget *list)
{
    QList<int> numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->item(i)->data(Qt::UserRole).toInt();
    return numbers;
}

} // namespace

// Each test gets a fresh CompanyFixture: init sets it up and cleanup tears it down, so records and
// the current company never carry over between tests.
class TestPickers : public QObject {
    Q_OBJECT
    CompanyFixture f;

    // A picker opened as the menus open it, but shown without waiting, so the test can act on it.
    template <class Dialog> QPointer<Dialog> open()
    {
        // A QPointer is used because the dialog is deleted once it is chosen from or cancelled;
        // the tests wait for the pointer to become null (QTRY_VERIFY(!picker)) to know that it has
        // closed.
        QPointer<Dialog> picker = new Dialog(f.window.get());
        // Form_Load returning false means the picker declines to open, for example when a save
        // question is cancelled. The dialog is deleted and null is returned, which
        // theSaveQuestionComesFirstAndCancelOpensNothing checks.
        if (!picker->Form_Load()) {
            delete picker;
            return nullptr;
        }
        // show() rather than a modal wait, so control comes back to the test while the dialog
        // stays open.
        picker->show();
        return picker;
    }

  private slots:
    void initTestCase() { CompanyFixture::pinLocale(); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void entriesSortWithoutRegardToCase()
    {
        // Sorting ignores case, and entries whose text is equal apart from case keep their input
        // order. "Alpha"(2) comes before "alpha"(3), and "beta"(1) before "BETA"(5). The empty
        // text sorts first.
        const QList<PickerEntry> sorted =
            SortedEntries({{"beta", 1}, {"Alpha", 2}, {"alpha", 3}, {"Gamma", 4}, {"BETA", 5}, {"", 6}});
        QStringList texts;
        QList<int> numbers;
        for (const PickerEntry &entry : sorted) {
            texts << entry.text;
            numbers << entry.number;
        }
        QCOMPARE(texts, (QStringList{"", "Alpha", "alpha", "beta", "BETA", "Gamma"}));
        QCOMPARE(numbers, (QList<int>{6, 2, 3, 1, 5, 4}));
    }

    void theCompanyPickerListsEveryCompanyAndChoosesByNumber()
    {
        // Companies are added out of name order, so the list at 193 shows the picker's own sort.
        // "Acme" precedes "ACME" because it was added first.
        const int zulu = f.addCompany(QStringLiteral("zulu Cars"));
        const int first = f.addCompany(QStringLiteral("Acme"));
        const int second = f.addCompany(QStringLiteral("ACME"));
        const int bolt = f.addCompany(QStringLiteral("Bolt"));
        f.addEmployee(second, QStringLiteral("Second's employee"));
        f.reopen();
        // This moves the current company somewhere the picker would not choose, so 196 can show
        // that filling the list leaves it in place.
        CompanySet->MoveLast();
        const int current = f.currentCompany();

        QPointer<SelectCompany> picker = open<SelectCompany>();
        QCOMPARE(picker->windowTitle(), QStringLiteral("Select Company"));
        QCOMPARE(picker->list->objectName(), QStringLiteral("comCompany"));
        QCOMPARE(picker->cmdSelect->text(), QStringLiteral("&Select"));
        QVERIFY(picker->cmdSelect->isDefault());
        QCOMPARE(picker->cmdCancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(Texts(picker->list), (QStringList{"Acme", "ACME", "Bolt", "zulu Cars"}));
        QCOMPARE(Numbers(picker->list), (QList<int>{first, second, bolt, zulu}));
        // Filling the list did not move the current company.
        QCOMPARE(f.currentCompany(), current);

        // Row 1 is "ACME" (second). Choosing it closes the picker and refreshes the main window:
        // the caption and the employee label now show second's data.
        picker->list->setCurrentRow(1);
        picker->cmdSelect->click();
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentCompany(), second);
        QCOMPARE(f.caption(), f.title(QStringLiteral("ACME")));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Second's employee"));

        picker = open<SelectCompany>();
        picker->list->setCurrentRow(0);
        // Return on the highlighted row chooses it, as Select does. The first company has no
        // employees, so the count label reads " (No employees) ".
        QTest::keyClick(picker->list, Qt::Key_Return);
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentCompany(), first);
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" (No employees) "));
    }

    // The picker opens on the current company, so Enter alone chooses it again.
    void theCompanyPickerOpensOnTheCurrentCompany()
    {
        f.addCompany(QStringLiteral("Acme"));
        const int bolt = f.addCompany(QStringLiteral("Bolt"));
        f.addCompany(QStringLiteral("Zenith"));
        const int zed = f.addEmployee(bolt, QStringLiteral("Zed"));
        const int ann = f.addEmployee(bolt, QStringLiteral("Ann"));
        f.reopen();
        // This makes Bolt current. Reopening the employees and moving to the last row in name
        // order makes Zed current; choosing Bolt again must reset that to Ann.
        CompanySet->FindFirst(QStringLiteral("CompanyNumber=%1").arg(bolt));
        OpenEmployeeRecordset();
        EmployeeSet->MoveLast();
        QCOMPARE(f.currentEmployee(), zed);
        QPointer<SelectCompany> picker = open<SelectCompany>();
        QVERIFY(picker->list->currentItem());
        QCOMPARE(picker->list->currentItem()->text(), QStringLiteral("Bolt"));
        QVERIFY(picker->list->currentItem()->isSelected());
        // The test sets no row. Return picks Bolt only because the picker opened with the current
        // company highlighted.
        QTest::keyClick(picker->list, Qt::Key_Return);
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentCompany(), bolt);
        // Choosing it again reopened its employees: the first in name order is current.
        QCOMPARE(f.currentEmployee(), ann);
    }

    void aDoubleClickChoosesNothingAndEscCancels()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.addCompany(QStringLiteral("Bolt"));
        f.reopen();
        QPointer<SelectCompany> picker = open<SelectCompany>();
        QListWidget *list = picker->list;
        // The centre of row 1's rectangle lands the double-click on Bolt. The picker must ignore
        // it: it stays open and Acme stays current.
        const QRect bolt = list->visualItemRect(list->item(1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bolt.center());
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(f.currentCompany(), acme);
        // Esc rejects the dialog, which then closes and is deleted without changing the current
        // company.
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentCompany(), acme);
    }

    void selectWithNothingHighlighted()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.addEmployee(acme, QStringLiteral("Ann"));
        f.reopen();
        QPointer<SelectCompany> companies = open<SelectCompany>();
        // Clicking Select without first setting a row closes the company picker, and Acme, the
        // only company, stays current.
        companies->cmdSelect->click();
        QTRY_VERIFY(!companies);
        QCOMPARE(f.currentCompany(), acme);

        QPointer<SelectEmployee> employees = open<SelectEmployee>();
        QCOMPARE(employees->windowTitle(), QStringLiteral("Select Employee"));
        QCOMPARE(employees->list->objectName(), QStringLiteral("comEmployee"));
        // Unlike the company picker, the employee picker stays open when Select is clicked without
        // a row set by the test. Only Cancel closes it.
        employees->cmdSelect->click();
        QVERIFY(employees && employees->isVisible());
        employees->cmdCancel->click();
        QTRY_VERIFY(!employees);
    }

    void withNoCompanyTheListIsEmpty()
    {
        QPointer<SelectCompany> picker = open<SelectCompany>();
        QCOMPARE(picker->list->count(), 0);
        // With an empty list, Select still closes the picker, and no Company record is created
        // along the way.
        picker->cmdSelect->click();
        QTRY_VERIFY(!picker);
        QCOMPARE(f.count("Company"), 0);
    }

    void choosingTheCurrentCompanyReopensItsEmployees()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.addEmployee(acme, QStringLiteral("Zed"));
        f.addEmployee(acme, QStringLiteral("Ann"));
        f.reopen();
        // Zed is last in name order. Choosing the company that is already current must still
        // reopen its employees, which moves back to Ann.
        EmployeeSet->MoveLast();
        QPointer<SelectCompany> picker = open<SelectCompany>();
        picker->list->setCurrentRow(0);
        // cmdSelect_Click is called directly, so its effects are in place on return, without
        // waiting for the dialog to go away.
        picker->cmdSelect_Click();
        QCOMPARE(CStrX(EmployeeSet->field(QStringLiteral("Name"))), QStringLiteral("Ann"));
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann"));
    }

    void choosingACompanyShowsItOnTheCompanyScreen()
    {
        f.addCompany(QStringLiteral("Acme"));
        const int bolt = f.addCompany(QStringLiteral("Bolt"));
        f.reopen();
        // This opens the Company screen first, so choosing a company must also reload that
        // screen's fields. txt1 then shows the chosen name.
        Run(Commands().CompanyEdit);
        QPointer<SelectCompany> picker = open<SelectCompany>();
        picker->list->setCurrentRow(1);
        picker->cmdSelect_Click();
        QCOMPARE(f.currentCompany(), bolt);
        auto *name = OpenScreen(QStringLiteral("Company"))->findChild<QLineEdit *>(QStringLiteral("txt1"));
        QCOMPARE(name->text(), QStringLiteral("Bolt"));
    }

    void theSaveQuestionComesFirstAndCancelOpensNothing()
    {
        f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Run(Commands().CompanyEdit);
        // Editing txt2 makes the Company screen dirty, so opening a picker first asks whether to
        // save.
        OpenScreen(QStringLiteral("Company"))
            ->findChild<QLineEdit *>(QStringLiteral("txt2"))
            ->setText(QStringLiteral("x"));
        ScriptedPrompts prompts;
        // Answering Cancel to the save question makes Form_Load fail, so open returns null and the
        // screen keeps its unsaved change (bDirty).
        prompts.answer(MsgAnswer::Cancel);
        QPointer<SelectCompany> companies = open<SelectCompany>();
        QVERIFY(!companies);
        QCOMPARE(prompts.texts(), QStringList{"Do you want to save changes to Company record?"});
        QVERIFY(OpenScreen(QStringLiteral("Company"))->bDirty);

        // The employee picker does not ask about the company.
        QPointer<SelectEmployee> employees = open<SelectEmployee>();
        QVERIFY(employees);
        // The single prompt recorded is still the company one, so opening the employee picker
        // asked nothing.
        QCOMPARE(prompts.shown.size(), 1);
        employees->close();
    }

    void aCompanyGoneSinceTheListWasFilledCannotBeLocated()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int bolt = f.addCompany(QStringLiteral("Bolt"));
        f.reopen();
        QPointer<SelectCompany> picker = open<SelectCompany>();
        // The row is deleted straight through the database, after the list was filled, so the
        // picker still offers a number that no longer exists.
        AppDb().Execute(QStringLiteral("DELETE FROM Company WHERE CompanyNumber=%1").arg(bolt));
        picker->list->setCurrentRow(1);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // On a number it cannot find, the company picker shows an "Error" message, closes anyway,
        // and keeps Acme as the current company.
        picker->cmdSelect_Click();
        QCOMPARE(prompts.texts(), QStringList{"Cannot locate selected company. Exit Tolvane and try again."});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentCompany(), acme);
    }

    void theEmployeePickerChoosesAnEmployee()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int other = f.addCompany(QStringLiteral("Other"));
        // Olga belongs to another company, so she is not listed. Only Acme's three employees
        // appear, sorted without regard to case: "Ann"(ann) before "ann"(ann2), then "zed".
        f.addEmployee(other, QStringLiteral("Olga"));
        const int zed = f.addEmployee(acme, QStringLiteral("zed"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        const int ann2 = f.addEmployee(acme, QStringLiteral("ann"));
        // Only ann2 has a vehicle, so after choosing her the vehicle set holds exactly one record.
        f.addVehicle(acme, ann2, 1000);
        f.reopen();
        QPointer<SelectEmployee> picker = open<SelectEmployee>();
        QCOMPARE(Texts(picker->list), (QStringList{"Ann", "ann", "zed"}));
        QCOMPARE(Numbers(picker->list), (QList<int>{ann, ann2, zed}));
        picker->list->setCurrentRow(1);
        // Key_Enter (keypad) chooses as Key_Return does in the company tests.
        QTest::keyClick(picker->list, Qt::Key_Enter);
        QTRY_VERIFY(!picker);
        QCOMPARE(f.currentEmployee(), ann2);
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("ann"));
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 3 employees "));
        QCOMPARE(VehicleSet->RecordCount(), 1);
    }

    void anEmployeeGoneCannotBeLocatedAndThePickerStays()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        const int bob = f.addEmployee(acme, QStringLiteral("Bob"));
        f.reopen();
        QPointer<SelectEmployee> picker = open<SelectEmployee>();
        AppDb().Execute(QStringLiteral("DELETE FROM Employee WHERE EmployeeNumber=%1").arg(bob));
        picker->list->setCurrentRow(1);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // Unlike the company picker, the employee picker stays open after the "cannot locate"
        // error, and the current employee stays Ann.
        picker->cmdSelect->click();
        QCOMPARE(prompts.texts(), QStringList{"Cannot locate selected employee. Exit Tolvane and try again."});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(f.currentEmployee(), ann);
        // The dialog is still open here, so the test closes it itself.
        picker->reject();
    }

    void clickingTheEmployeeNameOpensThePicker()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.addEmployee(acme, QStringLiteral("Ann"));
        f.reopen();
        f.window->show();
        bool seen = false;
        // A zero-delay timer fires inside the modal loop that the click on the label starts. That
        // lets it inspect the active modal dialog and reject it. The click returns only after
        // that, so seen is already set at 403.
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<SelectEmployee *>(QApplication::activeModalWidget());
            seen = picker && picker->list->count() == 1;
            if (picker)
                picker->reject();
        });
        QTest::mouseClick(f.window->lblEmployee, Qt::LeftButton);
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
