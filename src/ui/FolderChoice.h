#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user for a folder, starting in `start`, through the desktop's folder
// chooser titled `title`; empty when the user cancels. Tests replace the chooser.
QString ChooseFolder(QWidget *parent, const QString &title, const QString &start);

using FolderAsker = std::function<QString(const QString &start)>;
// Installs the chooser that tests answer with; an empty one restores the desktop's.
void SetFolderAsker(FolderAsker asker);
