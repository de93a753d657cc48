#include "Failure.h"

#include <new>

void RaiseRuntime(int number)
{
    switch (number) {
    case RuntimeError::Overflow: throw Failure(number, QStringLiteral("Overflow"));
    case RuntimeError::OutOfMemory: throw Failure(number, QStringLiteral("Out of memory"));
    case RuntimeError::DivisionByZero: throw Failure(number, QStringLiteral("Division by zero"));
    case RuntimeError::TypeMismatch: throw Failure(number, QStringLiteral("Type mismatch"));
    case RuntimeError::FileNotFound: throw Failure(number, QStringLiteral("File not found"));
    case RuntimeError::PathNotFound: throw Failure(number, QStringLiteral("Path not found"));
    case RuntimeError::InvalidUseOfNull: throw Failure(number, QStringLiteral("Invalid use of Null"));
    default: throw Failure(number, QStringLiteral("Application-defined or object-defined error"));
    }
}

Failure CurrentFailure()
{
    try {
        throw;
    } catch (const Failure &f) {
        return f;
    } catch (const std::bad_alloc &) {
        return Failure(RuntimeError::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        return Failure(RuntimeError::Internal, QStringLiteral("Internal error: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Failure(RuntimeError::Internal, QStringLiteral("Internal error"));
    }
}
