#pragma once
// A disk that fills up on demand, for the store's tests: while it lives it is SQLite's
// default file system, passing everything to the real one, except that while full() every
// write, growth of a file or of shared memory fails as a full disk does.
#include <sqlite3.h>

namespace ub::test {

class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  void SetFull(bool full) { full_ = full; }
  bool full() const { return full_; }

 private:
  sqlite3_vfs vfs_{};
  bool full_ = false;
};

}  // namespace ub::test
