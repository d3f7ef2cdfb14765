#pragma once
// A private PostgreSQL cluster for a test process: made with initdb in a folder of its
// own, reached only through a Unix socket there, stopped and removed at the end. Under
// root (as in CI) the cluster runs as the postgres user, since PostgreSQL refuses root.
#include <filesystem>
#include <memory>
#include <string>

namespace ub::test {

class PgCluster {
 public:
  // nullptr, with the reason, when PostgreSQL's programs are missing or fail.
  static std::unique_ptr<PgCluster> Start(std::string& error);
  ~PgCluster();

  // A new empty database; its connection string, or "" when it cannot be made.
  std::string CreateDatabase(const std::string& name);
  std::string ConnectionString(const std::string& database) const;
  bool Stop();   // a fast shutdown: sessions are ended, committed records kept
  bool Resume();

 private:
  PgCluster() = default;
  bool Run(const std::string& command, std::string* output = nullptr) const;

  std::filesystem::path dir_, bin_;
  std::string asUser_;  // the command prefix that runs as the cluster's owner; empty: as us
  std::string user_;
};

// The process's cluster, started on first use; a failure to start fails the caller's test.
PgCluster* SharedCluster();

}  // namespace ub::test
