/*
 * A dialog for choosing where the database is kept: the file in the data folder, or a PostgreSQL
 * server given by a URI. The constructor preselects a choice from the stored location, and when
 * the environment variable holds a location it shows that this overrides the choice. Test joins a
 * password to the URI for a single CheckServer call. OK runs save, which stores the location
 * without its password, and when asked first writes the password to the password file; the dialog
 * closes only when save succeeds. ShowDatabaseLocation runs the dialog modally and tells the user
 * the choice applies at the next start.
 */
#include "DatabaseLocationDialog.h"

#include "DatabaseLocation.h"
#include "Prompts.h"
#include "ServerCheck.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

DatabaseLocationDialog::DatabaseLocationDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatabaseLocation"));
    setWindowTitle(tr("Database Location"));
    auto *layout = new QVBoxLayout(this);

    // Both buttons are children of the dialog, and Qt's radio buttons are auto-exclusive among
    // siblings, so only one of them can be checked.
    optFile = new QRadioButton(tr("The file in the data folder"), this);
    optFile->setObjectName(QStringLiteral("optFile"));
    optServer = new QRadioButton(tr("A PostgreSQL server:"), this);
    optServer->setObjectName(QStringLiteral("optServer"));
    layout->addWidget(optFile);
    layout->addWidget(optServer);

    auto *server = new QFormLayout;
    txtUri = new QLineEdit(this);
    txtUri->setObjectName(QStringLiteral("txtUri"));
    txtUri->setPlaceholderText(tr("postgresql://clerk@server/tolvane?sslmode=verify-full"));
    txtUri->setMinimumWidth(420);
    server->addRow(tr("Address (URI):"), txtUri);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    server->addRow(tr("Password:"), txtPassword);
    chkKeepPassword = new QCheckBox(
        tr("Keep the password in my PostgreSQL password file (%1)").arg(QDir::toNativeSeparators(PasswordFilePath())),
        this);
    chkKeepPassword->setObjectName(QStringLiteral("chkKeepPassword"));
    server->addRow(QString(), chkKeepPassword);
    layout->addLayout(server);

    lblEnvironment = new QLabel(this);
    lblEnvironment->setObjectName(QStringLiteral("lblEnvironment"));
    lblEnvironment->setWordWrap(true);
    // The label shows this value with its password removed, and stays hidden when the variable is
    // unset or empty.
    const QString environment = EnvironmentDatabaseLocation();
    lblEnvironment->setText(tr("TOLVANE_DATABASE is set to %1: while it is set, Tolvane opens that database "
                               "instead of the one chosen here.")
                                .arg(LocationWithoutPassword(environment)));
    lblEnvironment->setVisible(!environment.isEmpty());
    layout->addWidget(lblEnvironment);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with ActionRole does not close the dialog, so a test leaves the entries as they
    // were typed.
    QPushButton *cmdTest = buttons->addButton(tr("&Test"), QDialogButtonBox::ActionRole);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    layout->addWidget(buttons);
    connect(cmdTest, &QPushButton::clicked, this, &DatabaseLocationDialog::test);
    // The dialog closes only when save succeeds; when save refuses, its message is shown and the
    // dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A file location leaves the URI box empty; only a server location fills it.
    const QString stored = StoredDatabaseLocation();
    (IsServerLocation(stored) ? optServer : optFile)->setChecked(true);
    if (IsServerLocation(stored))
        txtUri->setText(stored);
    // This is connected after the preselection, so follow is called by hand below instead of
    // through the toggle.
    connect(optServer, &QRadioButton::toggled, this, &DatabaseLocationDialog::follow);
    // textEdited fires only for the user's own typing, not for the setText above; typing anything
    // other than spaces selects the server.
    connect(txtUri, &QLineEdit::textEdited, this, [this] {
        if (!txtUri->text().trimmed().isEmpty())
            optServer->setChecked(true);
    });
    follow();
}

// The password box and the keep-password box matter only for a server, so they are enabled only
// while the server is chosen.
void DatabaseLocationDialog::follow()
{
    const bool server = optServer->isChecked();
    txtPassword->setEnabled(server);
    chkKeepPassword->setEnabled(server);
}

QString DatabaseLocationDialog::typedUri() const
{
    return txtUri->text().trimmed();
}

void DatabaseLocationDialog::test()
{
    const QString uri = typedUri();
    if (!IsServerLocation(uri)) {
        MsgBox(tr("Type the server's address first, for example postgresql://clerk@server/tolvane."),
               MsgButtons::OK, MsgIcon::Exclamation, windowTitle());
        return;
    }
    QString password;
    // Any password in the URI is taken out, and a typed password replaces it. A plain URI that
    // already has a query, such as ...?sslmode=require, gets &password=...; one without a query
    // gets ?password=...; in both cases the password is percent-encoded.
    const QString plain = LocationWithoutPassword(uri, &password);
    if (!txtPassword->text().isEmpty())
        password = txtPassword->text();
    // The password typed goes to this one connection only, as libpq's own setting.
    const QString reason =
        CheckServer(password.isEmpty() ? plain
                                       : plain + (plain.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                                             QStringLiteral("password=") +
                                             QString::fromLatin1(QUrl::toPercentEncoding(password)));
    if (reason.isEmpty())
        MsgBox(tr("The server at %1 answered: Tolvane can keep its data there.").arg(plain), MsgButtons::OK,
               MsgIcon::Information, windowTitle());
    else
        MsgBox(reason, MsgButtons::OK, MsgIcon::Exclamation, windowTitle());
}

bool DatabaseLocationDialog::save()
{
    // Choosing the file stores an empty location, and any URI that was typed is dropped.
    if (optFile->isChecked()) {
        SetStoredDatabaseLocation(QString());
        return true;
    }
    const QString uri = typedUri();
    if (!IsServerLocation(uri)) {
        MsgBox(tr("Type the server's address, beginning with postgresql://, for example "
                  "postgresql://clerk@server/tolvane; or choose the file in the data folder."),
               MsgButtons::OK, MsgIcon::Exclamation, windowTitle());
        txtUri->setFocus();
        return false;
    }
    QString password;
    const QString plain = LocationWithoutPassword(uri, &password);
    if (!txtPassword->text().isEmpty())
        password = txtPassword->text();
    // The password is written only when the box is checked and a password exists, either typed or
    // taken from the URI. A failed write returns before the location is stored, so the stored
    // location stays as it was.
    if (chkKeepPassword->isChecked() && !password.isEmpty()) {
        const QString reason = SavePassword(plain, password);
        if (!reason.isEmpty()) {
            MsgBox(tr("Tolvane could not keep the password in %1: %2. The database location was not changed.")
                       .arg(QDir::toNativeSeparators(PasswordFilePath()), reason),
                   MsgButtons::OK, MsgIcon::Critical, windowTitle());
            return false;
        }
    }
    // The location is stored as LocationWithoutPassword returned it.
    SetStoredDatabaseLocation(plain);
    return true;
}

void ShowDatabaseLocation(QWidget *parent)
{
    // The message is shown only after an accepted dialog; Cancel closes it without one.
    DatabaseLocationDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MsgBox(QCoreApplication::translate("DatabaseLocationDialog",
                                       "Tolvane opens the database at the location chosen the next time it starts."),
           MsgButtons::OK, MsgIcon::Information, QCoreApplication::translate("DatabaseLocationDialog", "Database Location"));
}
