/*
 * Turns runtime error numbers into Failure exceptions with translated messages, and turns whatever
 * exception is being handled into a Failure. RaiseRuntime is the throwing side. CurrentFailure is
 * meant to be called inside a catch handler, as Guarded and RunSteps do, and gives the error
 * handler a number and a description whatever the thrown type was.
 */
#include "Failure.h"

#include <QCoreApplication>
#include <new>

void RaiseRuntime(int number)
{
    // Every path throws. A number with no case of its own gets the generic text but keeps its
    // number.
    switch (number) {
    case RuntimeError::Overflow: throw Failure(number, QCoreApplication::translate("Messages", "Overflow"));
    case RuntimeError::OutOfMemory: throw Failure(number, QCoreApplication::translate("Messages", "Out of memory"));
    case RuntimeError::DivisionByZero:
        throw Failure(number, QCoreApplication::translate("Messages", "Division by zero"));
    case RuntimeError::TypeMismatch: throw Failure(number, QCoreApplication::translate("Messages", "Type mismatch"));
    case RuntimeError::FileNotFound: throw Failure(number, QCoreApplication::translate("Messages", "File not found"));
    case RuntimeError::PathNotFound: throw Failure(number, QCoreApplication::translate("Messages", "Path not found"));
    case RuntimeError::InvalidUseOfNull:
        throw Failure(number, QCoreApplication::translate("Messages", "Invalid use of Null"));
    default:
        throw Failure(number, QCoreApplication::translate("Messages", "Application-defined or object-defined error"));
    }
}

Failure CurrentFailure()
{
    try {
        // A bare throw needs an exception being handled; with none, std::terminate is called.
        throw;
    } catch (const Failure &f) {
        return f;
    } catch (const std::bad_alloc &) {
        return Failure(RuntimeError::OutOfMemory, QCoreApplication::translate("Messages", "Out of memory"));
    } catch (const std::exception &e) {
        return Failure(
            RuntimeError::Internal,
            QCoreApplication::translate("Messages", "Internal error: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        // Anything that is neither a Failure nor a standard exception becomes Internal, with no
        // detail.
        return Failure(RuntimeError::Internal, QCoreApplication::translate("Messages", "Internal error"));
    }
}
