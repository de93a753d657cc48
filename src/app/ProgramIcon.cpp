/*
 * Builds one icon from seven resource images, sized 16 to 256 pixels.
 */
#include "ProgramIcon.h"

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/ca.tolvane.Tolvane.png").arg(size), QSize(size, size));
    return icon;
}
