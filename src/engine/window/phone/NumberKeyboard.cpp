#include "engine/window/phone/NumberKeyboard.h"

#include <algorithm>
#include <string>

#include "engine/text/TextLayout.h"

namespace {

constexpr Color kInk = Color::FromBytes(0x2E, 0x2A, 0x47);
constexpr Color kPaper = Color::FromBytes(0xFF, 0xF8, 0xEA);
constexpr Color kMuted = Color::FromBytes(0xE9, 0xE0, 0xCC);
constexpr Color kLip = Color::FromBytes(0xD3, 0xC7, 0xAB);
constexpr Color kTeal = Color::FromBytes(0x22, 0xA6, 0x99);
constexpr Color kTealLip = Color::FromBytes(0x17, 0x7A, 0x70);

// On a 720 x 1280 screen, in pixels.
constexpr float kRowHeight = 86, kGap = 12, kRadius = 20, kLipHeight = 7, kFontSize = 46;
constexpr float kFieldClearance = 24;  // Between a field and the keyboard below it.
constexpr int kColumns = 4, kRows = 4;

// Cells count from the bottom left. The done key stands two rows high and 0 three columns wide,
// as the keys that are reached for most.
struct Cell {
  char typed;
  int column, row, width = 1, height = 1;
};
constexpr Cell kCells[] = {
    {'1', 0, 3},   {'2', 1, 3}, {'3', 2, 3}, {NumberKeyboard::kBackspace, 3, 3},
    {'4', 0, 2},   {'5', 1, 2}, {'6', 2, 2}, {'-', 3, 2},
    {'7', 0, 1},   {'8', 1, 1}, {'9', 2, 1}, {NumberKeyboard::kDone, 3, 0, 1, 2},
    {'0', 0, 0, 3}};

DrawItem Box(const Rect& rect, float radius, Color color) {
  return {.shape = BoxShape{rect, radius}, .tint = color};
}

DrawItem Icon(const char* name, Vec2 centre, float scale) {
  const Sprite sprite = Sprite::Load(std::string("window/") + name);
  return {.shape = PictureShape{sprite, Rect::Around(Vec2(0), sprite.NativeSize())},
          .toScreen = Affine::From(centre, 0, Vec2(scale))};
}

}  // namespace

NumberKeyboard::NumberKeyboard(Vec2 screenSize, bool withMinus)
    : screenSize_(screenSize), scale_(std::min(screenSize.x / 720, screenSize.y / 1280)) {
  const float gap = kGap * scale_, row = kRowHeight * scale_;
  const float column = (screenSize.x - gap * (kColumns + 1)) / kColumns;
  top_ = gap * (kRows + 1) + row * kRows;
  for (const Cell& cell : kCells) {
    if (cell.typed == '-' && !withMinus) continue;
    const Vec2 min(gap + cell.column * (column + gap), gap + cell.row * (row + gap));
    const Vec2 size(cell.width * column + (cell.width - 1) * gap,
                    cell.height * row + (cell.height - 1) * gap);
    keys_.push_back({cell.typed, {min, min + size}});
  }
}

std::optional<char> NumberKeyboard::KeyAt(Vec2 point) const {
  // A press in a gap goes to the nearest key, as no press on the keyboard reaches the game.
  const auto distance = [point](const KeyCap& key) {
    return glm::distance(glm::clamp(point, key.area.min, key.area.max), point);
  };
  if (point.y >= top_ || keys_.empty()) return std::nullopt;
  return std::ranges::min(keys_, {}, distance).typed;
}

float NumberKeyboard::SlideFor(const Rect& field) const {
  const float wanted = top_ + kFieldClearance * scale_ - field.min.y;
  // The field keeps its top on the screen, and no gap opens above the keyboard.
  return std::clamp(wanted, 0.f, std::max(0.f, std::min(top_, screenSize_.y - field.max.y)));
}

DrawList NumberKeyboard::Draw(std::optional<char> pressed) const {
  DrawList list{screenSize_, Color().WithAlpha(0), {}};
  list.items.push_back(Box({Vec2(0), {screenSize_.x, top_}}, 0, kMuted));
  for (const auto& [typed, area] : keys_) {
    const bool isDone = typed == kDone;
    const float sunk = typed == pressed ? kLipHeight * scale_ * 0.6f : 0;
    const Vec2 lip(0, kLipHeight * scale_);
    const Rect face{area.min + lip - Vec2(0, sunk), area.max - Vec2(0, sunk)};
    list.items.push_back(
        Box({area.min, area.max - lip}, kRadius * scale_, isDone ? kTealLip : kLip));
    list.items.push_back(Box(face, kRadius * scale_, isDone ? kTeal : kPaper));
    if (typed == kDone || typed == kBackspace) {
      list.items.push_back(Icon(isDone ? "key_done" : "key_backspace", face.Centre(), scale_));
      continue;
    }
    // The minus sign of print, which is as wide as a digit.
    const std::string label = typed == '-' ? "−" : std::string(1, typed);
    const auto layout = TextLayout::Of(label, {.fontSize = kFontSize * scale_, .color = kInk});
    list.items.push_back(
        {.shape = TextShape{layout, face.Centre() + layout->Size() * Vec2(-.5f, .5f)}});
  }
  return list;
}
