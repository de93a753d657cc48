// The record screens in French: every caption shows whole (French takes about a fifth
// more room), and the save question asks in French with Qt's own French buttons.
#include "About.h"
#include "Company.h"
#include "Employee.h"
#include "Language.h"
#include "QtPrompts.h"
#include "Repair.h"
#include "RollFwd.h"
#include "VehicleFixture.h"

#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

using namespace VehicleTest;

namespace {

// Builds the named screen, using Vehicle for any name other than Company or Employee. It then
// shows the screen active, loads the current record into it and calls Settle before returning, so
// measurements reflect the shown, filled window. The caller owns the returned screen.
RecordScreen *OpenRecordScreen(const QString &name)
{
    RecordScreen *screen = nullptr;
    if (name == QLatin1String("Company"))
        screen = new Company;
    else if (name == QLatin1String("Employee"))
        screen = new Employee;
    else
        screen = new Vehicle;
    ShowActive(screen);
    screen->ShowRecord();
    Settle();
    return screen;
}

// The captions on `window` that have less room than their text needs: labels, buttons,
// check boxes and group titles, each as "text (needs x wide, has y)".
QStringList CutCaptions(const QWidget *window)
{
    QStringList cut;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        // A control hidden relative to the window takes no room on screen, even when only one of
        // its parents is hidden, so a clipped caption there is not reported.
        if (!control->isVisibleTo(window))
            continue;
        QString text;
        QSize needed;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // A word-wrapped label folds its text onto more lines, so its one-line size hint would
            // report it as cut when it is not.
            if (label->wordWrap())
                continue;
            text = label->text();
            needed = label->sizeHint();
        } else if (const auto *push = qobject_cast<const QPushButton *>(control)) {
            // The style gives a push button a least width beyond its caption's; only the
            // caption's own room counts.
            text = push->text();
            const QStyle *style = push->style();
            // The caption's own room is its text advance plus the button margin and a frame on
            // each side. For example, a 60-pixel caption with a margin of 6 and a frame of 2 needs
            // 70.
            const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
            // The '&' mnemonic marker is drawn as an underline rather than a character, so it is
            // removed before the text is measured.
            needed = QSize(push->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + margins,
                           push->fontMetrics().height());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            // The toolbars' buttons show icons only; their texts are tooltips.
            if (qobject_cast<const QToolButton *>(control))
                continue;
            text = button->text();
            // For check boxes and radio buttons, the size hint covers the indicator as well as the
            // text.
            needed = button->sizeHint();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            text = group->title();
            // A group's minimum size hint covers both its title and the least room its contents
            // need.
            needed = group->minimumSizeHint();
        }
        // Controls of any other kind leave the text empty and are skipped here, as are captionless
        // labels and buttons.
        if (text.isEmpty())
            continue;
        // Falling short in either dimension counts as cut. A caption needing 120 wide in a
        // 100-wide control is listed as "… (needs 120x20, has 100x20)".
        if (needed.width() > control->width() || needed.height() > control->height())
            cut << QStringLiteral("%1 (needs %2x%3, has %4x%5)")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(control->width())
                       .arg(control->height());
    }
    return cut;
}

} // namespace

class TestFrenchScreens : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Held as a QPointer, so if the screen is destroyed elsewhere, cleanup's delete sees null and
    // does nothing. Tests that never open a screen also leave it null.
    QPointer<RecordScreen> m_screen;

  private slots:
    // The temporary home lives for the whole test case, so each test's fresh database is made
    // inside it.
    void initTestCase() { PinEnvironment(m_home); }
    void init()
    {
        // Each test starts from reset hooks and a new database holding one vehicle, so every
        // screen has a record to show.
        ResetDbHooks();
        FreshDatabase(m_home);
        AddVehicle(QStringLiteral("Compact car"), QDate(2001, 1, 1));
    }
    void cleanup()
    {
        // Cleanup puts back English and the United States English locale, so a French test cannot
        // change the next one's captions or number formats.
        delete m_screen;
        CloseAppDatabase();
        UseLanguage(Language::English);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("french");
        // Each screen is checked in both languages, so a caption cut in English is told apart from
        // one cut only by the longer French text.
        for (const char *screen : {"Company", "Employee", "Vehicle"}) {
            QTest::addRow("%s, French", screen) << QString::fromLatin1(screen) << true;
            QTest::addRow("%s, English", screen) << QString::fromLatin1(screen) << false;
        }
    }
    void everyCaptionShowsWhole()
    {
        QFETCH(QString, screen);
        QFETCH(bool, french);
        // The language is chosen before the screen is built, so its captions are made in that
        // language.
        UseLanguage(french ? Language::French : Language::English);
        m_screen = OpenRecordScreen(screen);
        const QStringList cut = CutCaptions(m_screen);
        // On failure, the message lists every cut caption, separated by semicolons.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The smaller windows the File and Help menus open.
    void everyDialogCaptionShowsWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("french");
        for (const char *dialog : {"About", "RollFwd", "Repair"}) {
            QTest::addRow("%s, French", dialog) << QString::fromLatin1(dialog) << true;
            QTest::addRow("%s, English", dialog) << QString::fromLatin1(dialog) << false;
        }
    }
    void everyDialogCaptionShowsWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, french);
        UseLanguage(french ? Language::French : Language::English);
        // The unique_ptr owns the dialog whichever way it was made; the results of the Open
        // functions are adopted with reset.
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("About"))
            shown = std::make_unique<About>(nullptr);
        else if (dialog == QLatin1String("RollFwd"))
            shown.reset(RollFwd::Open(nullptr));
        else
            shown.reset(Repair::Open(nullptr));
        shown->show();
        // Measuring waits until the window is exposed, so sizes come from the real layout rather
        // than from before the show.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        Settle();
        const QStringList cut = CutCaptions(shown.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The question names the record the French way, and the real box gives it Qt's
    // French buttons.
    void theSaveQuestionAsksInFrench_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("question");
        QTest::newRow("Company") << "Company"
                                 << "Voulez-vous enregistrer les modifications de la fiche de l'entreprise?";
        QTest::newRow("Employee") << "Employee"
                                  << "Voulez-vous enregistrer les modifications de la fiche de l'employé?";
        QTest::newRow("Vehicle") << "Vehicle"
                                 << "Voulez-vous enregistrer les modifications de la fiche du véhicule?";
    }
    void theSaveQuestionAsksInFrench()
    {
        QFETCH(QString, screen);
        QFETCH(QString, question);
        UseLanguage(Language::French);
        m_screen = OpenRecordScreen(screen);
        // Marking the record changed gives AskSave something to ask about.
        m_screen->bDirty = true;
        ScriptedPrompts prompts;
        // The scripted answer Cancel is what AskSave must hand back, showing it returns the user's
        // answer unchanged.
        prompts.answer(MsgAnswer::Cancel);
        QCOMPARE(m_screen->AskSave(), int(MsgAnswer::Cancel));
        // Exactly one message was shown, and its text is the expected French question.
        QCOMPARE(prompts.texts(), QStringList{question});
        const MessageRequest &asked = prompts.shown.constFirst();
        QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);

        QHash<QAbstractButton *, int> answerOf;
        // The real box is built from the recorded request; answerOf is filled with the answer each
        // of its buttons stands for.
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(asked, nullptr, answerOf);
        QCOMPARE(box->text(), question);
        QStringList captions;
        // Mnemonic markers are stripped from the captions. The list is then sorted so the order
        // the platform lays out the buttons does not matter.
        for (QAbstractButton *button : box->buttons())
            captions << button->text().remove(QLatin1Char('&'));
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Non"), QStringLiteral("Oui")}));
        QCOMPARE(answerOf.value(box->button(QMessageBox::Yes)), int(MsgAnswer::Yes));
        QCOMPARE(answerOf.value(box->button(QMessageBox::No)), int(MsgAnswer::No));
    }

    // In English the question is word for word what it always was.
    void theSaveQuestionInEnglishIsUnchanged()
    {
        // No language is set here; the test relies on English, as cleanup leaves it.
        m_screen = OpenRecordScreen(QStringLiteral("Employee"));
        m_screen->bDirty = true;
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Cancel);
        m_screen->AskSave();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Do you want to save changes to Employee record?")});
    }
};

QTEST_MAIN(TestFrenchScreens)
#include "tst_french_screens.moc"
