#pragma once
// The stored form of the puzzle records: JSON objects whose member names are the field
// names. A missing member keeps the field's default; a member of the wrong type makes the
// record unreadable (rather than half-read).
#include <string>

#include "core/master_data.h"
#include "core/shape_color_group.h"
#include "platform/json.h"

namespace ub {

bool FromJson(const Json& j, Vec2& point);  // {"x": number, "y": number}
bool FromJson(const Json& j, Int2& pair);   // {"x": integer, "y": integer}
bool FromJson(const Json& j, Color& color);  // {"r", "g", "b", "a"}
bool FromJson(const Json& j, ShapeData& shape);
bool FromJson(const Json& j, PackData& pack);
bool FromJson(const Json& j, MasterData& data);
bool FromJson(const Json& j, ShapeColorGroup& group);

// The same reading with the reason: "" when readable, else which member is wrong.
std::string ReadShapeData(const Json& j, ShapeData& shape);

Json ToJson(Vec2 point);
Json ToJson(Int2 pair);
Json ToJson(Color color);
Json ToJson(const ShapeData& shape);
Json ToJson(const PackData& pack);
Json ToJson(const MasterData& data);
Json ToJson(const ShapeColorGroup& group);

}  // namespace ub
