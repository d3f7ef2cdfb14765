/*
 * Brings the schema up to date, committing each migration together with the row that records it.
 */
#include "server/migrations.h"

#include "engine/log.h"

namespace ub {
namespace {

// Any number the server alone uses, for pg_advisory_xact_lock.
constexpr long long kMigrationLock = 0x756e62726b6e;

}  // namespace

bool ApplyMigrations(pqxx::connection& c, const std::vector<Migration>& migrations, std::string& error) {
  try {
    for (const Migration& m : migrations) {
      pqxx::work t(c);
      // The lock lasts until the transaction ends, so a second server waits here and then finds
      // the row already present.
      t.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
      t.exec("CREATE TABLE IF NOT EXISTS schema_migrations (number integer PRIMARY KEY, name text NOT NULL, "
             "applied timestamptz NOT NULL DEFAULT now())");
      // Skipping leaves t uncommitted; its destructor rolls back and releases the lock.
      if (!t.exec_params("SELECT 1 FROM schema_migrations WHERE number = $1", m.number).empty()) continue;
      t.exec(m.sql);
      t.exec_params("INSERT INTO schema_migrations (number, name) VALUES ($1, $2)", m.number, m.name);
      t.commit();
      Log::Info("Backend server: applied migration " + m.name);
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace ub
