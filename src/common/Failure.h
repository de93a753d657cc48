#pragma once

#include <QString>
#include <exception>

// A failure of the program or of the database engine: a number and a description.
// Engine failures use the engine's numbers (3022, 3045, 3078 ...); the program's own
// runtime failures use the classic runtime numbers below.
struct Failure : std::exception {
    int number = 0;
    QString description;

    Failure(int n, QString text) : number(n), description(std::move(text)) {}
    const char *what() const noexcept override { return "Tolvane failure"; }
};

namespace RuntimeError {
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int Internal = 51;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
} // namespace RuntimeError

// Raises one of the runtime failures with its customary description.
[[noreturn]] void RaiseRuntime(int number);

// The failure that an exception in flight stands for: a Failure as it is, anything
// else as failure 51 (internal error) with its text. Call only inside a catch block.
Failure CurrentFailure();
