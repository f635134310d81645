/*
 * Checks text layout both by its numbers and by the pixels it leaves. In sets the language and
 * lays a text out, Shot renders the layout at a fixed place, and InkRuns finds where there is ink.
 * Offsets into a text count bytes in UTF-8, so an Arabic letter takes two and a Han character
 * three. Vertical positions grow upwards, so a block reaches down from its top edge and a later
 * line has a smaller y.
 */
#include <array>
#include <set>

#include "engine/text/Markup.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

class TextLayoutTest : public EngineTest {
 protected:
  static auto In(const std::string& language, const std::string& text, TextStyle style = {}) {
    // The language is a setting shared by all layouts and stays until the next call.
    TextLayout::SetLanguage(language);
    return TextLayout::Of(text, style);
  }

  // The block's top left corner is at (50, 150).
  static Bitmap Shot(std::shared_ptr<const TextLayout> layout) {
    return Screenshot::Render({{400, 200}, {}, {{TextShape{layout, {50, 150}}}}});
  }

  // The runs of pixel columns (or rows) that hold ink, each from its first to its last.
  static std::vector<std::pair<int, int>> InkRuns(const Bitmap& shot, bool rows = false) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < (rows ? shot.height : shot.width); ++i) {
      bool ink = false;
      for (int j = 0; j < (rows ? shot.width : shot.height); ++j) {
        // A pixel counts as ink when its green is below 200, so black, red and blue text count,
        // and faint edges do not.
        ink = ink || (rows ? PixelAt(shot, j, i) : PixelAt(shot, i, j))[1] < 200;
      }
      if (!ink) continue;
      // A gap starts a new run: ink in columns 3, 4, 5 and 9 gives (3, 5) and (9, 9).
      if (runs.empty() || runs.back().second != i - 1) runs.push_back({i, i});
      runs.back().second = i;
    }
    return runs;
  }
};

TEST_F(TextLayoutTest, ALongLineOfSmallTextKeepsItsLastLetters) {
  const auto layout = In("en", std::string(40, 'm'), {.fontSize = 9});
  // Letters lost at the end would leave the ink well short of the measured width.
  EXPECT_NEAR(InkRuns(Shot(layout)).back().second, 50 + layout->Size().x, 3);
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsRightToLeftButASumDoesNot) {
  // Joined letters leave no empty column, so the word is a single run. A colour that changes in
  // the middle must not break the joint.
  EXPECT_EQ(InkRuns(Shot(In("ar", "عجلة"))).size(), 1u);
  EXPECT_EQ(InkRuns(Shot(In("ar", "<color=red>عج</color>لة"))).size(), 1u);

  const std::string question = "كم عجلة\n";
  const auto layout = In("ar", question + "15 + 3 = 8");
  // Bytes 0 to 4 are the first word and 5 to 13 the second, so the first lies further right. In
  // the sum, "15" at 0 to 2 stays to the left of "8" at 9 to 10.
  EXPECT_GT(layout->BoundsOf(0, 4).min.x, layout->BoundsOf(5, 13).max.x);
  const size_t sum = question.size();
  EXPECT_LT(layout->BoundsOf(sum, sum + 2).max.x, layout->BoundsOf(sum + 9, sum + 10).min.x);
}

TEST_F(TextLayoutTest, LinesBreakBetweenWords) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"en", {"Wake ", "the ", "sleepy ", "owl"}},
      {"th", {"ช่วย", "ปลุก", "แมว", "ให้", "ตื่น", "เร็ว"}},
      {"ko", {"트럭에는 ", "바퀴가 ", "몇 ", "개나 ", "있을까요?"}}};
  for (const auto& [language, words] : cases) {
    std::string text;
    for (const std::string& word : words) text += word;
    for (float width = 160; width < 260; width += 10) {
      const auto layout = In(language, text, {.wrapWidth = width});
      EXPECT_GT(layout->LineCount(), 1) << text;
      EXPECT_LE(layout->Size().x, width) << text;
      EXPECT_FALSE(layout->Overflows()) << text;
      size_t begin = 0;
      for (const std::string& word : words) {
        // The carets at a word's first and last byte are at the same height only if the word was
        // not split.
        EXPECT_EQ(layout->CaretAt(begin).max.y, layout->CaretAt(begin + word.size() - 1).max.y)
            << word << " in " << width;
        begin += word.size();
      }
    }
    // Too narrow for the words, so the layout has to break inside them: it reports an overflow but
    // still keeps to the width.
    const auto narrow = In(language, text, {.wrapWidth = 45});
    EXPECT_TRUE(narrow->Overflows()) << text;
    EXPECT_LE(narrow->Size().x, 45) << text;
  }
}

TEST_F(TextLayoutTest, CentredLinesAreEvenAndEndWithAPhrase) {
  // The language and the two lines. Filling the first line would break each text later.
  const std::array<std::string, 3> cases[] = {
      {"en", "Put the elephant ", "in the fridge."},
      {"en", "It is over. ", "Pack the rest of her things."},
      {"ja", "このヤシの木に", "実はいくつなった？"},
      {"zh-TW", "戲演完了，", "把她剩下的行頭收好。"},
      {"th", "ละครจบแล้ว ", "เก็บชุดแสดงที่เหลือของเธอ"}};
  for (const auto& [language, first, second] : cases) {
    const auto breaksThere = [&](TextAlign align) {
      const auto layout = In(language, first + second, {.align = align, .wrapWidth = 500});
      EXPECT_EQ(layout->LineCount(), 2) << first;
      // Compares the last byte of the first part with the first byte of the second: the break is
      // there if the former sits higher.
      return layout->CaretAt(first.size() - 1).max.y > layout->CaretAt(first.size()).max.y;
    };
    EXPECT_TRUE(breaksThere(TextAlign::Center)) << first;
    // Left aligned text fills its first line, so it also has two lines but breaks later.
    EXPECT_FALSE(breaksThere(TextAlign::Left)) << first;
  }
}

TEST_F(TextLayoutTest, EachHanLanguageHasItsOwnFormsAndAllShareTheDigits) {
  // A set keeps equal pictures once, so its size counts the different renderings: four for the Han
  // characters, one for the digits.
  std::set<std::vector<uint8_t>> han, digits;
  for (const char* language : {"zh-CN", "zh-TW", "ja", "ko"}) {
    han.insert(Shot(In(language, "骨直返")).rgba);
  }
  for (const char* language : {"en", "zh-CN", "zh-TW", "ja", "ko", "vi", "th", "ar", "id"}) {
    digits.insert(Shot(In(language, "Go 123")).rgba);
  }
  EXPECT_EQ(han.size(), 4u);
  EXPECT_EQ(digits.size(), 1u);
}

TEST_F(TextLayoutTest, LinesAreEquallyHighAndCentredAndTallMarksAreNotClipped) {
  for (const char* text : {"HE8", "国", "한", "Ẩn", "ปู่ที่", "في"}) {
    // A line is 1.25 times the font size whatever the script, so 40 gives 50.
    EXPECT_FLOAT_EQ(In("en", text, {.fontSize = 40})->Size().y, 50) << text;
  }
  for (const char* text : {"HE8", "国"}) {
    const auto rows = InkRuns(Shot(In("ja", text, {.fontSize = 40})), true);
    EXPECT_NEAR((rows.front().first + rows.back().second + 1) / 2.f, 125, 1.5) << text;
  }
  // Ink above 150 lies outside the block, which shows that the stacked marks are drawn in full.
  EXPECT_GT(InkRuns(Shot(In("th", "ปั้ม ที่", {.fontSize = 80})), true).back().second, 150);
}

TEST_F(TextLayoutTest, LayoutScalesExactlyAndFitsItsOwnWidth) {
  const std::string text = "Chiếc xe tải này có bao nhiêu bánh?";
  const float width = In("vi", text, {.fontSize = 13})->Size().x;
  EXPECT_NEAR(In("vi", text, {.fontSize = 130})->Size().x, width * 10, .01);
  // Wrapping at exactly the measured width must not break the line through rounding.
  EXPECT_EQ(In("vi", text, {.fontSize = 13, .wrapWidth = width})->LineCount(), 1);
}

TEST_F(TextLayoutTest, WhatDoesNotFitEndsInAnEllipsis) {
  // A line of the default size is 45 high, so 90 holds exactly two.
  const auto wrapped = In("en", "one two three four five six", {.wrapWidth = 150, .maxHeight = 90});
  EXPECT_EQ(wrapped->LineCount(), 2);
  EXPECT_LE(wrapped->Size().x, 150.1);
  EXPECT_TRUE(wrapped->Overflows());
  // 100 has room for two lines of 45 but not three, so "c" goes and "b" gets the ellipsis.
  EXPECT_TRUE(Shot(In("en", "a\nb\nc", {.maxHeight = 100})).rgba == Shot(In("en", "a\nb…")).rgba);
  EXPECT_FALSE(In("en", "a\nb", {.maxHeight = 90})->Overflows());
  // The first line stays even where it is too high.
  EXPECT_EQ(In("en", "a", {.maxHeight = 5})->LineCount(), 1);
}

TEST_F(TextLayoutTest, CaretsAndPointsAgree) {
  const auto layout = In("en", "aé国\n\nعج\n");
  EXPECT_EQ(layout->LineCount(), 4);
  // These are the starts of the characters and the end of the text: "é" takes bytes 1 and 2, "国" 3
  // to 5, and the Arabic letters begin at 8 and 10. Offsets inside a character would not come back
  // unchanged.
  for (const size_t offset : {0, 1, 3, 6, 7, 8, 10, 12, 13}) {
    EXPECT_EQ(layout->OffsetAt(layout->CaretAt(offset).Centre()), offset);
  }
  // A point far above and to the right belongs to the end of the first line, before its line break
  // at 6.
  EXPECT_EQ(layout->OffsetAt({1e9, 1e9}), 6u);
  // An offset past the end is taken as the end, 13.
  EXPECT_EQ(layout->CaretAt(99), layout->CaretAt(13));
  EXPECT_EQ(In("en", "")->CaretAt(0), (Rect{{0, -45}, {0, 0}}));
}

TEST_F(TextLayoutTest, TagsColourTheirSpanAndAnythingElseIsText) {
  const Markup nested = Markup::Parse("a<color=red>b<color=#0000FF>c</color>d</color>e", {});
  EXPECT_EQ(nested.text, "abcde");
  const Color ink = TextStyle().color, red{1, 0, 0}, blue{0, 0, 1};
  size_t offset = 0;
  // Closing the inner tag returns to red, and closing the outer one to the style's own colour.
  for (const Color& color : {ink, red, blue, red, ink}) EXPECT_EQ(nested.ColorAt(offset++), color);

  for (const char* plain : {"1 < 2 > 0", "<color=odd>x</color>", "<color=red", "<b>&amp;"}) {
    EXPECT_EQ(Markup::Parse(plain, {}).text, plain);
  }
  EXPECT_EQ(Markup::Parse("<color=red>", {.richText = false}).text, "<color=red>");
  // The length is given because the text holds a zero byte, which would otherwise end it. That
  // byte and the invalid one each become a replacement character.
  EXPECT_EQ(Markup::Parse(std::string("a\xFF\0z", 4), {}).text, "a\uFFFD\uFFFDz");

  const auto layout = In("en", "I<color=red>I</color>", {.fontSize = 80, .color = blue});
  const Bitmap shot = Shot(layout);
  // At size 80 the line is 100 high and starts at 150, so row 100 runs through its middle.
  EXPECT_EQ(PixelAt(shot, 50 + layout->BoundsOf(0, 1).Centre().x, 100), kBlue);
  EXPECT_EQ(PixelAt(shot, 50 + layout->BoundsOf(1, 2).Centre().x, 100), kRed);
}

TEST_F(TextLayoutTest, TheCacheKeepsWhatIsInUseAndDropsTheRest) {
  const auto held = In("en", "held");
  const std::weak_ptr<const TextLayout> dropped = In("en", "dropped");
  // Enough other texts to push out the layout that is only watched, while the one still held must
  // be returned again, not laid out anew.
  for (int i = 0; i < 1000; ++i) In("en", std::to_string(i));
  EXPECT_EQ(In("en", "held"), held);
  EXPECT_TRUE(dropped.expired());
}

}  // namespace
