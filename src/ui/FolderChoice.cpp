/*
 * Keeps one replaceable chooser. When a chooser is set, ChooseFolder calls it and ignores parent
 * and title; otherwise it opens Qt's folder dialog.
 */
#include "FolderChoice.h"

#include <QFileDialog>

namespace {

FolderAsker &Asker()
{
    static FolderAsker asker;
    return asker;
}

} // namespace

void SetFolderAsker(FolderAsker asker)
{
    Asker() = std::move(asker);
}

QString ChooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    if (Asker())
        return Asker()(start);
    return QFileDialog::getExistingDirectory(parent, title, start);
}
