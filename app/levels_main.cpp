// The level tool: unbroken-levels solve|validate ...
#include <iostream>
#include <string>
#include <vector>

#include "tools/level_tool.h"

// Passes the words after the program name on and returns the tool's status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ub::RunLevelTool(args, std::cout, std::cerr);
}
