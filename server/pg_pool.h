#pragma once
// Connections to PostgreSQL shared by the server's request threads. A connection that
// broke (the database restarted) is dropped, and the next call opens a new one.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/pqxx>

namespace ub {

class PgPool {
 public:
  explicit PgPool(std::string connection) : connection_(std::move(connection)) {}

  class Lease {
   public:
    Lease(PgPool& pool, std::unique_ptr<pqxx::connection> c) : pool_(pool), c_(std::move(c)) {}
    Lease(Lease&&) = default;
    ~Lease() {
      if (c_ && !broken_) pool_.Return(std::move(c_));
    }
    pqxx::connection& operator*() { return *c_; }
    // Not returned to the pool: it is of no more use.
    void MarkBroken() { broken_ = true; }

   private:
    PgPool& pool_;
    std::unique_ptr<pqxx::connection> c_;
    bool broken_ = false;
  };

  // A connection, opened when none is free; throws pqxx::broken_connection when the
  // database cannot be reached.
  Lease Acquire();

 private:
  void Return(std::unique_ptr<pqxx::connection> c);

  std::string connection_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace ub
