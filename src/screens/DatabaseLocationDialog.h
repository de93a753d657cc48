#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// File > Database Location: this year's database in the file of the data folder, or
// on a PostgreSQL server given by its connection URI. Test connects to the server
// and says what it answered. A password typed here is never kept with the location:
// when the user asks, it goes to their own PostgreSQL password file, readable by them
// only. The location chosen is kept in the settings and used from the next start on.
class DatabaseLocationDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DatabaseLocationDialog(QWidget *parent = nullptr);

    // Checks and keeps what the dialog shows; false (with a message said) when there is
    // nothing to keep yet.
    bool save();
    // Connects to the server the URI names and says what happened.
    void test();

  private:
    void follow();
    QString typedUri() const;

    QRadioButton *optFile;
    QRadioButton *optServer;
    QLineEdit *txtUri;
    QLineEdit *txtPassword;
    QCheckBox *chkKeepPassword;
    QLabel *lblEnvironment;
};

// Shows the dialog; OK keeps the location and says when it is used.
void ShowDatabaseLocation(QWidget *parent);
