#pragma once
// The schema, made and upgraded by the numbered files of server/migrations: at start each
// file not yet applied runs once, in its own transaction, in the order of its number.
#include <string>
#include <vector>

#include <pqxx/pqxx>

namespace ub {

struct Migration {
  int number = 0;
  std::string name;
  std::string sql;
};

// The migrations built into the server, in order.
const std::vector<Migration>& BuiltInMigrations();

// Applies what the database lacks. Copies of the server starting together take turns on
// a lock, so each file still runs once. False, with the reason, when one fails; that one
// leaves nothing behind.
bool ApplyMigrations(pqxx::connection& c, const std::vector<Migration>& migrations, std::string& error);

}  // namespace ub
