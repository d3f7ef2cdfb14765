// render: one shape on the playing board, drawn by the headless renderer into a PNG.
#include <charconv>
#include <filesystem>

#include "core/board_metrics.h"
#include "core/pack_resources_json.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "engine/render/surface_renderer.h"
#include "engine/text_asset.h"
#include "framework/ucolor_utils.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/board_templates.h"
#include "tools/content_commands.h"
#include "tools/level_file.h"

namespace ub {
namespace {

constexpr float kCanvasWidth = 720;  // the reference canvas width the board is laid out in

// The pack's colour from the pack resources beside the levels folder, if they are there.
Color PackColor(const std::filesystem::path& levelFile, int packId) {
  // The path is cut as text: game/levels/pack.json leads to game/pack_resources.json.
  const std::filesystem::path resources = levelFile.parent_path().parent_path() / "pack_resources.json";
  std::optional<std::string> text = ReadTextFile(resources);
  PackResources read;
  // No file, a reported problem or an empty list gives a fixed blue, so a missing colour does not
  // stop the render.
  if (!text || !ReadPackResources(*text, nullptr, read).empty() || read.listPackConfig.empty())
    return Color::Bytes(74, 144, 226);
  for (const PackConfig& config : read.listPackConfig)
    if (config.packId == packId) return config.packColor;
  // A pack without an entry takes the first one's colour; the check above has made sure there is
  // one.
  return read.listPackConfig.front().packColor;
}

}  // namespace

// Returns 2 for unusable arguments, 1 when the shape is not found or drawing or saving fails, and
// 0 once the picture is written.
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file, png;
  int shapeId = 0, size = 720;
  bool hasShape = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it again.
    // The whole text must be a number that fits an int: "12x" fails.
    auto number = [&](int& value) {
      if (i + 1 >= args.size()) return false;
      const std::string& v = args[++i];
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
      return ec == std::errc() && end == v.data() + v.size();
    };
    if (a == "--shape") {
      // The comma operator writes the message first and then makes 2 the value returned.
      if (!(hasShape = number(shapeId))) return err << "render: --shape needs a shape id\n", 2;
    } else if (a == "--size") {
      if (!number(size) || size < 64 || size > 4096) return err << "render: --size needs 64 to 4096 pixels\n", 2;
    } else if (a == "--out" && i + 1 < args.size()) {
      png = args[++i];
    } else if (a.rfind("--", 0) != 0 && file.empty()) {
      // One file name is accepted; a second one falls through to the error below, as does an --out
      // with nothing after it.
      file = a;
    } else {
      return err << "render: cannot use \"" << a << "\"\n", 2;
    }
  }
  // A flag tells whether --shape was given, since any int, 0 included, can be asked for.
  if (file.empty() || !hasShape || png.empty()) {
    err << "usage: render FILE --shape ID --out FILE.png [--size PIXELS]\n";
    return 2;
  }
  LevelFile level = ReadLevelFile(file);
  const ShapeData* shape = nullptr;
  // The pointer looks into `level`, which must stay alive while it is used. If an id is repeated,
  // the last shape with it is taken.
  for (const ShapeData& s : level.pack.shapeDatas)
    if (s.shapeId == shapeId) shape = &s;
  // Read errors are printed only here, so a fault elsewhere in the file does not stop a shape that
  // was read from being drawn.
  if (!shape) {
    for (const std::string& e : level.errors) err << e << "\n";
    err << file << ": no playable shape " << shapeId << "\n";
    return 1;
  }

  const Int2 screen{size, size};
  HeadlessDevice device;
  device.SetScreenSize(screen);
  SurfaceRenderer renderer(screen);
  if (!renderer.ok()) return err << "render: cannot draw in memory\n", 1;
  device.SetRenderer(&renderer);
  MemoryStore store;
  // Declared after the device, renderer and store, so it is destroyed before them.
  Engine engine(device, store, 1);

  GameObject& root = engine.CreateUIObject("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  // Square like the screen, so width and height give the same ratio: 2 for both at --size 1440.
  scaler.referenceResolution = {kCanvasWidth, kCanvasWidth};
  canvas.Fit();

  // The game's background is the pack colour, dark: about a fifth of its brightness.
  GameObject& background = root.AddChild("background");
  background.rectTransform()->Stretch();
  Image& backdrop = background.AddComponent<Image>();
  backdrop.color = PackColor(file, shape->packId) * 0.22f;
  // Set after the multiplication, so the backdrop is opaque whatever alpha the pack colour
  // carries.
  backdrop.color.a = 1;
  backdrop.raycastTarget = false;

  GameObject& area = root.AddChild("boardArea");
  area.rectTransform()->SetSizeDelta({BoardMetrics::kAreaWidth, BoardMetrics::kAreaHeight});
  BoardTemplates templates = MakeBoardTemplates(engine.sprites());
  SegmentGenerator& generator = AddSegmentGenerator(area, templates);
  ComplexLineShape& board = AddPlayingBoard(area, templates);
  board.dotSize = BoardMetrics::kDotSize;
  board.ratioSize = BoardMetrics::kRatioSize;
  // The colours passed along with the shape's texts match the converter's defaults: 9275DE is 146,
  // 117, 222 and 9F66B9 is 159, 102, 185.
  const Color dot = UColorUtils::TryParseHexString(shape->verticeColor, Color::Bytes(146, 117, 222));
  const Color edge = UColorUtils::TryParseHexString(shape->edgeColor, Color::Bytes(159, 102, 185));
  board.SetupShape(*shape, generator, dot, edge);
  // Thirty steps of 1/60 second take the device clock half a second on before the picture is
  // saved.
  for (int i = 0; i < 30; ++i) {
    device.Advance(1.0 / 60.0);
    engine.RunFrame();
  }
  if (!renderer.SavePng(png)) return err << "render: cannot write " << png << "\n", 1;
  out << "shape " << shape->shapeId << " of " << file << " -> " << png << " (" << size << "x" << size << ")\n";
  return 0;
}

}  // namespace ub
