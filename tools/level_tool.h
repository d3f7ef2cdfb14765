#pragma once
// The developer's level tool: checks and solves shapes in their stored form. The command
// line is parsed here so tests can run every verb without a process.
#include <ostream>
#include <string>
#include <vector>

namespace ub {

// Runs one command line (without the program name). Returns the exit status: 0 done,
// 1 problems found or input unusable, 2 a usage error.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ub
