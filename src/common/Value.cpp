/*
 * Tells the number kinds apart and reads any of them as a double, so callers can compare or
 * compute without switching on each kind themselves.
 */
#include "Value.h"

bool Value::isNumber() const
{
    switch (kind()) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Long:
    case Kind::Money:
    case Kind::Double:
        return true;
    default:
        return false;
    }
}

double Value::numberAsDouble() const
{
    switch (kind()) {
    // A true yes/no reads as -1, not 1; false reads as 0.
    case Kind::Bool: return asBool() ? -1.0 : 0.0;
    case Kind::Integer: return asInteger();
    case Kind::Long: return asLong();
    case Kind::Money: return asMoney().toDouble();
    case Kind::Double: return asDouble();
    default: return 0.0;
    }
}
