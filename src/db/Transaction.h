#pragma once

class Database;

// Rolls the transaction back unless Commit was called, so that writes that belong
// together are kept all or not at all. An `immediate` transaction takes the write lock
// as it begins (Database::BeginTrans).
class Transaction {
  public:
    explicit Transaction(Database &database, bool immediate = false);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void Commit();

  private:
    Database &m_database;
    bool m_open = true;
};
