/*
 * Cuts a line into rows in two passes. Itemiser first turns the text into unbreakable items with
 * their widths, taking out colour spans, then icon tags, then words. SplitLines then fills rows
 * with these items in order, looking only at the widths. Both passes use the same row width, which
 * decides whether a word stays whole.
 */
#include "ui/text/CustomImageTextUtility.h"

#include "core/log/Log.h"
#include "engine/text/Characters.h"

namespace CustomImageTextUtility {
namespace {

// A piece of a line that is never broken.
struct CharInfos {
  std::string text;
  float textflexWidth;
};

std::string Showable(const std::string& text) {
  if (Characters::CanShow(text)) return text;
  std::string kept;
  // The whole text is tested first, so going through it character by character is left to texts
  // that hold something unshowable.
  for (const std::string& character : Characters::Graphemes(text)) {
    if (Characters::CanShow(character)) {
      kept += character;
    } else {
      Log::w("获取字体大小失败");
    }
  }
  return kept;
}

struct Itemiser {
  const Text& font;
  float rowWidth;
  const std::regex& icon;
  float iconWidth;
  std::vector<CharInfos> items;

  void AddLine(const std::string& line) {
    // Group 2 is the text between the tags. The lazy matches end a span at the first closing tag,
    // so two spans in one line stay apart.
    static const std::regex kColorSpan("<[cC]olor *=# *(.*?)>(.*?)</[cC]olor>");
    Scan(
        line, kColorSpan, [&](const std::smatch& span) { AddSpan(span.str(), span.str(2)); },
        [&](const std::string& rest) { AddUncoloured(rest); });
  }

  // The item keeps its tags, but its width counts just the inner text and icons, as the tags take
  // no room.
  void AddSpan(const std::string& span, const std::string& inner) {
    float width = 0;
    Scan(
        inner, icon, [&](const std::smatch&) { width += iconWidth; },
        [&](const std::string& rest) { width += GetTextflexibleWithInUI(font, rest); });
    items.push_back({span, width});
  }

  void AddUncoloured(const std::string& text) {
    Scan(
        text, icon,
        [&](const std::smatch& tag) {
          items.push_back({tag.str(), iconWidth});
        },
        [&](const std::string& rest) { AddWords(rest); });
  }

  // Words are measured whole, since joined letters are narrower than the same letters apart.
  void AddWords(const std::string& text) {
    for (const std::string& word : Characters::Words(Showable(text))) {
      const float width = GetTextflexibleWithInUI(font, word);
      // A word exactly as wide as the row is broken up too, since SplitLines starts a new row as
      // soon as the width is reached.
      if (width < rowWidth) {
        items.push_back({word, width});
        continue;
      }
      for (const std::string& character : Characters::Graphemes(word)) {
        items.push_back({character, GetTextflexibleWithInUI(font, character)});
      }
    }
  }
};

}  // namespace

std::vector<std::string> SplitLines(const Text& textInstance, float flexibleWidth,
                                    const std::string& textForSplit, const std::regex& ignoreRegex,
                                    float splitWidth) {
  Itemiser itemiser{textInstance, flexibleWidth, ignoreRegex, splitWidth};
  itemiser.AddLine(textForSplit);

  std::vector<std::string> rows(1);
  float width = 0;
  for (const CharInfos& item : itemiser.items) {
    width += item.textflexWidth;
    // With a row width of 100, items of 40, 40 and 30 reach 80 and then 110, so the third opens a
    // new row whose width starts at 30.
    if (width >= flexibleWidth) {
      rows.emplace_back();
      width = item.textflexWidth;
    }
    rows.back() += item.text;
  }
  // An empty text adds no items, so the result has no rows rather than one empty row.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

float GetTextflexibleWithInUI(const Text& textInstance, const std::string& willShowText) {
  const TextStyle style{.fontSize = static_cast<float>(textInstance.fontSize), .richText = false};
  return TextLayout::Of(willShowText, style)->Size().x;
}

}  // namespace CustomImageTextUtility
