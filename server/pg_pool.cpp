/*
 * Lends out open connections, the most recently returned first, and takes back those still open
 * when a lease ends.
 */
#include "server/pg_pool.h"

namespace ub {

PgPool::Lease PgPool::Acquire() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<pqxx::connection> c = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(c));
    }
  }
  // Connects outside the lock, so a slow connect holds up no Return.
  return Lease(*this, std::make_unique<pqxx::connection>(connection_));
}

void PgPool::Return(std::unique_ptr<pqxx::connection> c) {
  if (!c->is_open()) return;
  std::lock_guard lock(mutex_);
  idle_.push_back(std::move(c));
}

}  // namespace ub
