#include "DamageCheck.h"

#include "Connection.h"
#include "Database.h"

#include <QStringList>

QString QuickCheck(Database &db)
{
    const std::unique_ptr<Statement> statement =
        db.connection().prepare(QStringLiteral("PRAGMA quick_check"), SqlAccess::Read, db.Name());
    QStringList found;
    while (statement->step())
        found.append(statement->column(0, FieldType::Text).asText());
    return found.join(QLatin1Char('\n'));
}
