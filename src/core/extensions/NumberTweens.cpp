/*
 * Animates numbers shown in a Text. Whole counts go through Count, which tweens a share from 0 to
 * 1 and computes the integer from it; abbreviated numbers are tweened directly as floats. The
 * callbacks hold a Ref to the text and do nothing once it is gone.
 */
#include "core/extensions/NumberTweens.h"

#include <fmt/core.h>

#include <cmath>

#include "core/extensions/Conversions.h"
#include "core/extensions/Hierarchy.h"
#include "engine/widgets/Text.h"

namespace CommonExtensions {
namespace {

// Gives the caller a real Tween to hold or chain even when there is nothing to animate.
Tween Idle(Text* owner) {
  return tween::Value(NodeOf(owner), 0, 0, 0, [](float) {});
}

// The tween carries only the share of the way, since a float cannot hold a large count exactly.
Tween Count(Text* owner, int64_t from, int64_t to, float seconds,
            std::function<void(int64_t)> apply) {
  return tween::Value(NodeOf(owner), 0, 1, seconds, [=, alive = Ref<Text>(owner)](float share) {
    // A float is exact for every integer only up to 16777216. At share 1 lerp returns its second
    // argument exactly, so the tween lands on `to` without drift.
    if (alive) apply(std::llround(std::lerp(1.0L * from, 1.0L * to, 1.0L * share)));
  });
}

std::string Keep(std::string_view text, bool (*isWanted)(char)) {
  std::string kept(text);
  std::erase_if(kept, std::not_fn(isWanted));
  return kept;
}

bool IsNumeric(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

Tween _TweenTextNumber(Text* textComp, std::string_view from, std::string_view to,
                       float scrollTime) {
  const int64_t first = ToLong(from);
  const int64_t last = ToLong(to);
  if (first == last) return Idle(textComp);
  // The raw pointer is fine here, as Count checks its own Ref before each call.
  return Count(textComp, first, last, scrollTime,
               [textComp](int64_t value) { textComp->text = std::to_string(value); });
}

Tween _TweenTextBigNumber(Text* textComp, std::string_view from, std::string_view to, int64_t num,
                          float scrollTime) {
  const float first = ToFloat(Keep(from, IsNumeric));
  const float last = ToFloat(Keep(to, IsNumeric));
  if (first == last) return Idle(textComp);
  const auto show = [label = Ref<Text>(textComp), num, sufMark = Keep(to, IsLetter)](float value) {
    if (!label) return;
    // Truncated because the format alone would round: 9.7 shows as 9, not 10, so a rising count
    // does not reach a number early.
    label->text = num < 1000 ? fmt::format("{:.0f}{}", std::trunc(value), sufMark)
                             : fmt::format("{:.2f}{}", value, sufMark);
  };
  return tween::Value(NodeOf(textComp), first, last, scrollTime, show);
}

void DoTextNumber(Text* text, int64_t from, int64_t to, std::function<void(int64_t)> onUpdate,
                  float time) {
  // Has to come before the std::move below, which leaves onUpdate in an unspecified state.
  onUpdate(from);
  Count(text, from, to, time, std::move(onUpdate));
}

}  // namespace CommonExtensions
