#pragma once
// The level tool's verbs for making levels: generate, convert-xflow and render. Each takes
// its arguments without the verb and returns the exit status (0 done, 1 failed, 2 usage).
#include <ostream>
#include <string>
#include <vector>

#include "core/pack_data.h"

namespace ub {

// generate [--pack ID]... [--seed N] [--out DIR] [--report]
// Without --out the pack (one --pack) is printed as its level asset; with --out each pack
// is written to DIR/pack_<id>.json and summarised in one line.
int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// convert-xflow SOURCES... --pack-id N --pack-name NAME [--out FILE]
int RunConvertXFlow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// render FILE --shape ID --out FILE.png [--size PIXELS]
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every level rule over a pack's shapes: one line per problem, `where` (the file and pack)
// followed by the shape and the dots or edges at fault. The pack's id decides whether it
// is a late pack.
std::vector<std::string> FindPackProblems(const PackData& pack, const std::string& where);

// A pack as its level asset is written: one-space indents, a newline at the end.
std::string PackAssetText(const PackData& pack);

}  // namespace ub
