/*
 * Starts one cluster on first use; after a failed start, calls add a failure and return null.
 */
#include <gtest/gtest.h>

#include "tests/server/pg_cluster.h"

namespace ub::test {

PgCluster* SharedCluster() {
  static std::string error;
  static std::unique_ptr<PgCluster> cluster = PgCluster::Start(error);
  if (!cluster) ADD_FAILURE() << error;
  return cluster.get();
}

}  // namespace ub::test
