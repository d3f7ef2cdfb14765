/*
 * Drives PostgreSQL's own command-line programs to give tests a throwaway cluster. Start finds the
 * programs, makes a temporary folder, settles which user owns it, runs initdb and hands over to
 * Resume, which launches the server. Stop and Resume can then take turns on the same data, and the
 * destructor shuts the server down and deletes the folder. The programs go through Run, which
 * judges them by exit status, while databases are made over a libpqxx connection.
 */
#include "tests/server/pg_cluster.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <pqxx/pqxx>

namespace ub::test {
namespace {

// Debian keeps the server programs per version, off the PATH.
std::filesystem::path FindBin() {
  std::filesystem::path best;
  std::error_code ec;
  // With an error code a missing folder ends the loop at once instead of throwing, and the empty
  // result tells Start that nothing was found.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
    if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > best.parent_path())
      best = entry.path() / "bin";
  return best;
}

}  // namespace

bool PgCluster::Run(const std::string& command, std::string* output) const {
  const std::string full = asUser_ + command + " 2>&1";
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return false;
  std::array<char, 512> buffer;
  std::string text;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
  // The output is read to its end first, since a program blocked on a full pipe would never exit
  // and pclose would wait for it.
  const int status = pclose(pipe);
  if (output) *output = text;
  if (status != 0) std::fprintf(stderr, "pg_cluster: %s failed:\n%s\n", command.c_str(), text.c_str());
  return status == 0;
}

std::unique_ptr<PgCluster> PgCluster::Start(std::string& error) {
  std::unique_ptr<PgCluster> cluster(new PgCluster());
  cluster->bin_ = FindBin();
  if (cluster->bin_.empty()) {
    error = "no PostgreSQL server programs under /usr/lib/postgresql (scripts/install-deps installs them)";
    return nullptr;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "ub-pg-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path from
  // here on.
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a temporary folder";
    return nullptr;
  }
  cluster->dir_ = pattern;
  cluster->user_ = "postgres";
  // mkdtemp opens the folder to its owner alone, so under root it must be handed to postgres
  // before initdb runs as that user.
  if (geteuid() == 0) {
    const passwd* pw = getpwnam("postgres");
    if (!pw || chown(pattern.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      error = "running as root, and there is no postgres user to run the cluster as";
      return nullptr;
    }
    cluster->asUser_ = "runuser -u postgres -- ";
  } else if (const passwd* pw = getpwuid(geteuid())) {
    cluster->user_ = pw->pw_name;
  }
  const std::string dir = cluster->dir_.string();
  // Resume runs only if initdb succeeded. On failure the unique_ptr destroys the cluster, which
  // removes the folder.
  if (!cluster->Run((cluster->bin_ / "initdb").string() + " -D " + dir + "/data -A trust -U " + cluster->user_ +
                    " -E UTF8 --locale=C --no-sync -N") ||
      !cluster->Resume()) {
    error = "the PostgreSQL cluster in " + dir + " did not start";
    return nullptr;
  }
  return cluster;
}

// -w waits until the server is ready, so true means it takes connections. -l matters to Run as
// well: a server writing to the pipe would hold it open and the read loop would not end.
bool PgCluster::Resume() {
  const std::string dir = dir_.string();
  // No TCP port: the socket in the folder is the only way in. fsync is off because a test's
  // records need to outlive a restart of PostgreSQL, not of the machine.
  return Run((bin_ / "pg_ctl").string() + " -D " + dir + "/data -l " + dir + "/log -w -s -o \"-c listen_addresses='' -k " +
             dir + " -c fsync=off -c max_connections=200\" start");
}

bool PgCluster::Stop() { return Run((bin_ / "pg_ctl").string() + " -D " + dir_.string() + "/data -w -s -m fast stop"); }

PgCluster::~PgCluster() {
  // An immediate stop skips the shutdown checkpoint, which is of no use for data deleted next.
  Run((bin_ / "pg_ctl").string() + " -D " + dir_.string() + "/data -w -s -m immediate stop >/dev/null");
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string PgCluster::ConnectionString(const std::string& database) const {
  // libpq takes a host that starts with a slash as the folder of a Unix socket.
  return "host=" + dir_.string() + " user=" + user_ + " dbname=" + database;
}

std::string PgCluster::CreateDatabase(const std::string& name) {
  try {
    pqxx::connection c(ConnectionString("postgres"));
    // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction.
    pqxx::nontransaction n(c);
    n.exec("CREATE DATABASE " + n.quote_name(name));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pg_cluster: cannot make database %s: %s\n", name.c_str(), e.what());
    return "";
  }
  return ConnectionString(name);
}

}  // namespace ub::test
