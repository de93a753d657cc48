#pragma once

#include "Failure.h"

#include <QString>

// The engine's failure numbers. Callers test these numbers, so every failure of the
// engine layer carries one of them, whatever the engine reported underneath.
namespace EngineError {
constexpr int InvalidArgument = 3001;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskFull = 3026;
constexpr int ReadOnly = 3027;
constexpr int NoPermission = 3033;
constexpr int NotInTransaction = 3034;
constexpr int ResourcesExceeded = 3035;
constexpr int TableLockedForRead = 3008;
constexpr int TableExists = 3010;
constexpr int DiskError = 3043;
constexpr int InvalidPath = 3044;
constexpr int FileInUse = 3045;
constexpr int NotADatabase = 3049;
constexpr int CannotOpenFile = 3051;
constexpr int CannotRepair = 3056;
constexpr int TooFewParameters = 3061;
constexpr int SyntaxError = 3075;
constexpr int TableNotFound = 3078;
constexpr int AmbiguousField = 3079;
constexpr int UndefinedFunction = 3085;
constexpr int FieldNotUpdatable = 3113;
constexpr int UnknownInsertField = 3127;
constexpr int InvalidBookmark = 3159;
constexpr int FieldTooSmall = 3163;
constexpr int RecordDeleted = 3167;
constexpr int DuplicateFieldName = 3191;
constexpr int DatabaseInUse = 3196;
constexpr int DatabaseExists = 3204;
constexpr int TableLocked = 3212;
constexpr int InvalidFieldType = 3259;
constexpr int NoFields = 3264;
constexpr int RecordLocked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int ZeroLengthText = 3315;
constexpr int OpenedExclusively = 3356;
constexpr int ObjectClosed = 3420;
constexpr int ConversionError = 3421;
constexpr int Unclassified = 3000;
} // namespace EngineError

// What a statement was doing when the engine refused it: a lock conflict means a
// different failure when opening, reading, writing or changing a table definition.
enum class SqlAccess { OpenShared, OpenExclusive, Read, Write, Schema };

// The engine's description of a failure number; `item` fills the name it mentions.
QString EngineDescription(int number, const QString &item = QString());
[[noreturn]] void RaiseEngine(int number, const QString &item = QString());

// The failure a lock held by another opener means for what a statement was doing.
int LockFailureNumber(SqlAccess access);

// Failures that mean another opener holds a lock: never skipped silently.
bool IsLockFailure(int number);
