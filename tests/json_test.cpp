/*
 * Checks the JSON layer: ParseJson turns text into a value or nullopt, ReadMember copies one
 * member into a typed target and says whether it could, and DumpJson writes text again. The main
 * rule under test is that a failed read leaves its target as it was. ReadAs checks this for plain
 * values and vectors by starting from a known value, and the Level and Point records check it for
 * types with their own FromJson. The parse tests cover malformed text and the nesting limit.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ub_json_test {

// Lives outside namespace ub, as do the FromJson functions here, so the reader has to find them
// through the namespace of the type being read.
struct Point {
  int x = -1;
  int y = -1;
};

// A point needs both coordinates; a missing one rejects the whole record.
bool FromJson(const ub::Json& j, Point& p) {
  // With {"x": 1} the first read has already set p.x when the second fails, so p can be left half
  // filled. ReadMember must keep that from its caller's target, which the badPoint check relies
  // on.
  return ub::ReadMember(j, "x", p.x) && ub::ReadMember(j, "y", p.y);
}

struct Level {
  std::string name = "untitled";
  std::vector<Point> path;
};

// Optional members keep their defaults.
bool FromJson(const ub::Json& j, Level& level) {
  // The results are ignored, so this returns true for whatever it is given. That a number or an
  // array is no Level has to be decided by ReadMember before it gets here.
  ub::ReadMember(j, "name", level.name);
  ub::ReadMember(j, "path", level.path);
  return true;
}

}  // namespace ub_json_test

namespace ub {
namespace {

Json Parsed(std::string_view text) {
  std::optional<Json> j = ParseJson(text);
  EXPECT_TRUE(j) << text;
  // Falls back to a null value, so a test whose text fails to parse reports it and goes on instead
  // of reading an empty optional.
  return j.value_or(Json());
}

// Reads member "v" of {"v": value} into a T that starts as `start`; returns what it holds
// afterwards, or nullopt when the read failed (checking the target was left alone).
template <class T>
std::optional<T> ReadAs(const std::string& value, T start) {
  Json j = Parsed("{\"v\": " + value + "}");
  T out = start;
  if (ReadMember(j, "v", out)) return out;
  EXPECT_EQ(out, start) << "failed read changed the target, value " << value;
  return std::nullopt;
}

// An empty column means the read must fail. A number written with a fraction or exponent still
// reads as an int when it is whole and in range: 3.0 gives 3 and 1e2 gives 100, but 3.5 fails, and
// so does 2147483648, one past the largest int.
TEST(JsonReadMemberTest, ConvertsOnlyBetweenMatchingKinds) {
  struct Case {
    std::string value;
    std::optional<int> asInt;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
    std::optional<std::string> asString;
  };
  const Case cases[] = {
      {"42", 42, 42.0, {}, {}},
      {"-7", -7, -7.0, {}, {}},
      {"0", 0, 0.0, {}, {}},  // not false
      {"3.0", 3, 3.0, {}, {}},
      {"1e2", 100, 100.0, {}, {}},
      {"-0.0", 0, -0.0, {}, {}},
      {"3.5", {}, 3.5, {}, {}},
      {"-2147483648", INT32_MIN, -2147483648.0, {}, {}},
      {"2147483648", {}, 2147483648.0, {}, {}},
      {"2147483648.0", {}, 2147483648.0, {}, {}},
      {"18446744073709551615", {}, 18446744073709551615.0, {}, {}},
      {"1e300", {}, 1e300, {}, {}},
      {"true", {}, {}, true, {}},  // not 1
      {"false", {}, {}, false, {}},
      {"\"12\"", {}, {}, {}, "12"},  // not 12
      {"\"\"", {}, {}, {}, ""},
      {"null", {}, {}, {}, {}},
      {"[1]", {}, {}, {}, {}},
      {"{\"v\": 1}", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ReadAs<int>(c.value, 99), c.asInt);
    EXPECT_EQ(ReadAs<double>(c.value, 99.5), c.asDouble);
    EXPECT_EQ(ReadAs<bool>(c.value, true), c.asBool);
    EXPECT_EQ(ReadAs<std::string>(c.value, "start"), c.asString);
  }
}

// Tries values at a limit and just past it: 255 fits an unsigned byte, while 256 and -1 fail
// instead of wrapping. 1e19 is whole but above the int64 maximum, and 1e300 is a fine double but
// too large for a float.
TEST(JsonReadMemberTest, RespectsTheRangeOfTheTarget) {
  EXPECT_EQ(ReadAs<std::uint8_t>("255", 7), std::uint8_t(255));
  EXPECT_EQ(ReadAs<std::uint8_t>("256", 7), std::nullopt);
  EXPECT_EQ(ReadAs<std::uint8_t>("-1", 7), std::nullopt);
  EXPECT_EQ(ReadAs<std::uint64_t>("18446744073709551615", 7), UINT64_MAX);
  EXPECT_EQ(ReadAs<std::int64_t>("-9223372036854775808", 7), INT64_MIN);
  EXPECT_EQ(ReadAs<std::int64_t>("9223372036854775808", 7), std::nullopt);
  EXPECT_EQ(ReadAs<std::int64_t>("1e19", 7), std::nullopt);
  EXPECT_EQ(ReadAs<float>("1e300", 7.f), std::nullopt);
  EXPECT_EQ(ReadAs<float>("0.5", 7.f), 0.5f);
}

TEST(JsonReadMemberTest, MissingMembersAndNonObjectsLeaveTheTargetAlone) {
  int out = 5;
  EXPECT_FALSE(ReadMember(Parsed("{\"other\": 1}"), "v", out));
  EXPECT_FALSE(ReadMember(Parsed("[1, 2]"), "v", out));
  EXPECT_FALSE(ReadMember(Parsed("\"v\""), "v", out));
  EXPECT_FALSE(ReadMember(Json(), "v", out));
  EXPECT_EQ(out, 5);
}

// The start value {9} shows up a vector that was cleared or partly filled before a bad element was
// met. An empty array is a success and replaces the 9 with nothing.
TEST(JsonReadMemberTest, VectorsReadWholeOrNotAtAll) {
  using Ints = std::vector<int>;
  EXPECT_EQ(ReadAs<Ints>("[1, 2.0, -3]", {9}), (Ints{1, 2, -3}));
  EXPECT_EQ(ReadAs<Ints>("[]", {9}), Ints{});
  EXPECT_EQ(ReadAs<Ints>("[1, \"2\"]", {9}), std::nullopt);
  EXPECT_EQ(ReadAs<Ints>("[1, 2.5]", {9}), std::nullopt);
  EXPECT_EQ(ReadAs<Ints>("1", {9}), std::nullopt);
  EXPECT_EQ(ReadAs<Ints>("{}", {9}), std::nullopt);
  using Grid = std::vector<std::vector<bool>>;
  // Elements of vector<bool> are proxies that can't bind to a bool&, so this also checks that the
  // reader copes with them.
  EXPECT_EQ(ReadAs<Grid>("[[true], [], [false, true]]", {}),
            (Grid{{true}, {}, {false, true}}));
  EXPECT_EQ(ReadAs<Grid>("[[true], [0]]", {}), std::nullopt);
}

TEST(JsonReadMemberTest, ReadsNestedRecordsThroughTheirFromJson) {
  using ub_json_test::Level;
  Json j = Parsed(R"({
    "level": {"name": "first", "path": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]},
    "unnamed": {"path": [{"x": 0, "y": 0}]},
    "broken": {"name": "b", "path": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 5}]},
    "badPoint": {"x": 1},
    "notRecord": [1, 2]
  })");

  Level level;
  ASSERT_TRUE(ReadMember(j, "level", level));
  EXPECT_EQ(level.name, "first");
  ASSERT_EQ(level.path.size(), 2u);
  EXPECT_EQ(level.path[1].x, 3);
  EXPECT_EQ(level.path[1].y, 4);

  Level unnamed;
  ASSERT_TRUE(ReadMember(j, "unnamed", unnamed));
  EXPECT_EQ(unnamed.name, "untitled");
  EXPECT_EQ(unnamed.path.size(), 1u);

  // A bad point rejects the path, so the level keeps its old path but takes the name.
  Level broken = level;
  ASSERT_TRUE(ReadMember(j, "broken", broken));
  EXPECT_EQ(broken.name, "b");
  EXPECT_EQ(broken.path.size(), 2u);

  ub_json_test::Point point{5, 6};
  EXPECT_FALSE(ReadMember(j, "badPoint", point));
  // The path is an array, and "0" is a member name, not an index, so this must fail although
  // element 0 is a valid point.
  EXPECT_FALSE(ReadMember(j["level"]["path"], "0", point));
  EXPECT_FALSE(ReadMember(j, "notRecord", level));
  EXPECT_FALSE(ReadMember(j["broken"]["path"][1], "x", level));  // 3 is not a Level
  EXPECT_EQ(point.x, 5);
  EXPECT_EQ(level.name, "first");
}

TEST(JsonParseTest, RejectsMalformedTextWithoutThrowing) {
  // The text with a NUL inside is given its length of 8, since otherwise the string would end at
  // the NUL. The last entry stops in the middle of an escape, where a scanner that skips the next
  // character could run past the end.
  const std::string bad[] = {
      "",
      "   ",
      "garbage",
      "{",
      "[1, 2",
      "{\"a\": }",
      "{\"a\": 1,}",
      "[1] [2]",
      "{} x",
      "'single'",
      "// comment\n1",
      "\"unterminated",
      "\"bad \xff utf8\"",
      std::string("[1, \0 2]", 8),
      "NaN",
      "[\"\\",
  };
  for (const std::string& text : bad) {
    EXPECT_EQ(ParseJson(text), std::nullopt) << text;
  }
  EXPECT_EQ(Parsed(" {\"a\": [1, \"x\", null, true, 1.5]} ")["a"][1], "x");
  EXPECT_EQ(Parsed("7"), Json(7));
}

// The depth counts containers, not the scalar inside: three levels of the object form are
// {"k":{"k":{"k":1}}}. The limit itself is accepted and one more is refused, for arrays and
// objects alike.
TEST(JsonParseTest, LimitsNesting) {
  auto nested = [](int depth, const char* open, const char* close, const char* inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "[", "]", "")));
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "{\"k\":", "}", "1")));
  EXPECT_EQ(ParseJson(nested(kMaxJsonDepth + 1, "[", "]", "")), std::nullopt);
  EXPECT_EQ(ParseJson(nested(kMaxJsonDepth + 1, "{\"k\":", "}", "1")), std::nullopt);
  // Also malformed for want of closing brackets, but the point is the depth: a parser that
  // recursed on each bracket could run out of stack before noticing.
  EXPECT_EQ(ParseJson(std::string(1'000'000, '[')), std::nullopt);
  // Brackets inside strings are text, not nesting.
  std::string brackets = R"(["\\\")" + std::string(1000, '[') + R"("])";
  // The string starts with an escaped backslash and an escaped quote, so the thousand brackets
  // after them are still inside it. Taking that quote for the end would count them as nesting.
  EXPECT_TRUE(ParseJson(brackets));
}

TEST(JsonDumpTest, WritesCompactTextAndReplacesInvalidUtf8) {
  Json j = Parsed(R"({ "a" : [1, 2.5, "x"], "b": {} })");
  EXPECT_EQ(DumpJson(j), R"({"a":[1,2.5,"x"],"b":{}})");
  // The byte 0xff can't occur in UTF-8 and is written as the three bytes of U+FFFD, with the text
  // around it kept.
  EXPECT_EQ(DumpJson(Json(std::string("ok \xff!"))), "\"ok \xEF\xBF\xBD!\"");
  EXPECT_EQ(ParseJson(DumpJson(j)), j);
}

}  // namespace
}  // namespace ub
