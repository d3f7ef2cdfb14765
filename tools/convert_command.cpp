/*
 * Gathers the options, feeds each source to one converter, then turns the collected list into a
 * single pack and writes it as text. Bad arguments return before a source is opened, and a source
 * that cannot be read or converted ends the run with nothing written. A bad edge is milder: the
 * pack is still written in full, but the status becomes 1.
 */
#include <charconv>
#include <fstream>

#include "engine/text_asset.h"
#include "tools/content_commands.h"
#include "tools/shape_id.h"
#include "tools/xflow_data.h"

namespace ub {

int RunConvertXFlow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ConvertXFlowData tool;
  bool hasId = false, hasName = false;
  std::string outFile;
  std::vector<std::string> sources;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option given last has no value, so it skips its own branch and is refused by the "--"
    // test below.
    const bool hasValue = i + 1 < args.size();
    if (a == "--pack-id" && hasValue) {
      const std::string& v = args[++i];
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), tool.packId);
      // Parsing stops at the first character that is no digit, so "12a" yields 12 with end short
      // of the text and is refused; a number too big for the type sets ec.
      hasId = ec == std::errc() && end == v.data() + v.size() && tool.packId > 0;
      if (!hasId) {
        err << "convert-xflow: --pack-id needs a whole number above 0\n";
        return 2;
      }
    } else if (a == "--pack-name" && hasValue) {
      tool.packName = args[++i];
      hasName = true;
    } else if (a == "--out" && hasValue) {
      outFile = args[++i];
    } else if (a.rfind("--", 0) == 0) {
      err << "convert-xflow: cannot use \"" << a << "\"\n";
      return 2;
    } else {
      sources.push_back(a);
    }
  }
  if (sources.empty() || !hasId || !hasName) {
    err << "usage: convert-xflow SOURCES... --pack-id N --pack-name NAME [--out FILE]\n";
    return 2;
  }
  if (ComposedShapeId(tool.packId, int(sources.size())) < 0) {
    err << "convert-xflow: --pack-id " << tool.packId << " is too large: its shape ids would not fit\n";
    return 2;
  }
  int status = 0;
  for (const std::string& path : sources) {
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
      err << path << ": cannot be read\n";
      return 1;
    }
    if (!tool.DoConvertAsset(*text)) {
      err << path << ": not an outside graph file\n";
      return 1;
    }
    // The text is moved away only now, after the converter has read it.
    tool.listAsset.push_back(std::move(*text));
  }
  const PackData& pack = tool.ConvertListAssetToPack(/*logPack=*/false);
  // Edges naming no vertex come out as -1; such a shape must not ship, so say which.
  for (size_t i = 0; i < pack.shapeDatas.size(); ++i) {
    const ShapeData& s = pack.shapeDatas[i];
    for (const auto* list : {&s.edges, &s.arrowEdges, &s.repeatEdges})
      for (Int2 e : *list)
        if (e.x < 0 || e.y < 0) {
          // The scan goes on, so two bad edges in a shape print two lines.
          err << "shape " << s.shapeId << ": an edge names a vertex the file does not have\n";
          status = 1;
        }
  }
  if (outFile.empty()) {
    out << PackAssetText(pack);
    return status;
  }
  std::ofstream stream(outFile, std::ios::binary);
  stream << PackAssetText(pack);
  // A file that failed to open shows up here too, since writing to it leaves the stream failed.
  if (!stream) {
    err << "convert-xflow: cannot write " << outFile << "\n";
    return 1;
  }
  out << "pack " << pack.packId << " \"" << pack.name << "\": " << pack.nShape() << " shapes -> " << outFile << "\n";
  return status;
}

}  // namespace ub
