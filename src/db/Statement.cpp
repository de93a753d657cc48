/*
 * Binds each value to its parameter, numbered from 1, in list order.
 */
#include "Statement.h"

void Statement::bindAll(const QList<Value> &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        bind(int(i + 1), values[i]);
}
