#pragma once

// How long the program waits for locks that other programs hold on a database.
//
// An ordinary statement waits on its own, up to its connection's busy timeout. An
// operation that runs many statements (opening the database, rebuilding a table) has
// one allowance for all of its waits together, so that a lock held by another program
// delays it by a few seconds at most, however many records it touches, and a lock let
// go within that time is no failure. Only time spent waiting counts, not time spent
// working or waiting for the user.
class LockWait {
  public:
    // Starts an operation's allowance for the life of the object. Inside an operation
    // that is already running it does nothing: the inner one shares the outer allowance.
    LockWait();
    ~LockWait();
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

    // The allowance of each operation; 5 seconds unless changed.
    static void SetOperationAllowance(int ms);
    static int OperationAllowance();

    // Called by a waiter each time it finds the lock still held: `attempt` counts from
    // 0 within one wait. Sleeps a moment and returns true, or returns false when the
    // allowance is spent (the operation's, else `ownTimeoutMs` for this wait alone).
    static bool Pause(int attempt, int ownTimeoutMs);

  private:
    bool m_started;
};
