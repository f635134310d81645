/*
 * Checks the conversion between objects and JSON, with two structs whose fields are listed by
 * JSON_FIELDS. Reading and writing fail differently: text that does not fit gives an empty result
 * and a log line, whereas an object that cannot be written throws.
 */
#include <map>

#include "core/json/JsonUtil.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;

enum class Kind { Key, Gift };

struct Prize {
  Kind kind = Kind::Key;
  float chance = 0;
  JSON_FIELDS(kind, chance);
};

struct Box {
  // The defaults here stay in place when the text lacks the member.
  std::string title = "plain";
  int count = 3;
  bool isOpen = false;
  std::optional<int64_t> openedAt;
  std::vector<Prize> prizes;
  std::map<std::string, int> stock;
  JSON_FIELDS(title, count, isOpen, openedAt, prizes, stock);
};

using JsonUtilTest = EngineTest;

TEST_F(JsonUtilTest, WritesFieldsInOrderAndReadsThemBack) {
  const std::string text = R"({"title":"箱","count":-1,"isOpen":true,"openedAt":null,)"
                           R"("prizes":[{"kind":1,"chance":0.1}],"stock":{"a":2}})";
  // The enum is written as its number, Gift being 1, and the float as the short 0.1 rather than
  // its widened double value.
  EXPECT_EQ(JsonUtil::ToJson(Box{"箱", -1, true, {}, {{Kind::Gift, 0.1f}}, {{"a", 2}}}), text);
  EXPECT_EQ(JsonUtil::ToJson(JsonUtil::FromJson<Box>(text)), text);
  EXPECT_THAT(JsonUtil::ToJson(Prize(), true), testing::HasSubstr("\n"));
  // The last argument overrides the request for indented output.
  EXPECT_EQ(JsonUtil::ToJson(Prize(), true, "", true), JsonUtil::ToJson(Prize()));
}

TEST_F(JsonUtilTest, ForgivesMissingUnknownAndQuotedMembers) {
  // A number fits a text field, a quoted number fits an integer field, and the unknown x is
  // skipped.
  const auto box = JsonUtil::FromJson<Box>(R"({"title":12,"openedAt":"9007199254740993","x":[]})");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, "12");
  EXPECT_EQ(box->count, 3);
  EXPECT_EQ(box->openedAt, 9007199254740993);
}

TEST_F(JsonUtilTest, GivesNothingForWhatDoesNotFit) {
  // Nesting this deep would exhaust the stack of a reader that recurses without a limit, even
  // inside an unknown member.
  const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 4294967296 is 2^32 and would wrap to 0 in an int; 1e30 is beyond 64 bits. Both must be
  // refused, not cut down.
  const std::string texts[] = {"",
                               "{",
                               "[]",
                               "null",
                               R"({"count":"many"})",
                               R"({"count":1.5})",
                               R"({"count":4294967296})",
                               R"({"openedAt":1e30})",
                               R"({"prizes":{}})",
                               deep};
  for (const std::string& text : texts) {
    EXPECT_FALSE(JsonUtil::FromJson<Box>(text, "Box")) << text.substr(0, 30);
  }
  EXPECT_TRUE(Logged("JsonUtil.FormJson json string is NULL"));
  EXPECT_TRUE(Logged("Box-----json字符串序列化为对象 异常-----"));
}

TEST_F(JsonUtilTest, ReportsWhatCannotBeWritten) {
  EXPECT_EQ(JsonUtil::ToJson(std::optional<Box>()), "");
  EXPECT_TRUE(Logged("JsonUtil.ToJson object is NULL"));
  // The byte 0xff never occurs in UTF-8, so the title has no JSON form.
  EXPECT_THAT([] { JsonUtil::ToJson(Box{"\xff"}, false, "Box"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("[Box]--对象转成")));
}

}  // namespace
