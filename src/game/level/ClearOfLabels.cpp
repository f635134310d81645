/*
 * Lists candidate places for a mark, drops those that leave the room or cover a label, and returns
 * the nearest of the rest.
 */
#include "game/level/ClearOfLabels.h"

#include <algorithm>
#include <vector>

namespace {

// Shared edges do not count, so a mark may sit flush against a label, as the candidate places do.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

Vec2 ClearOfLabels(Vec2 point, float half, std::span<const Rect> labels, const Rect& room) {
  // A mark half off the room would hide what it marks behind the room's edge.
  if (room.max.x - room.min.x >= 2 * half && room.max.y - room.min.y >= 2 * half)
    point = glm::clamp(point, room.min + half, room.max - half);
  std::vector<Vec2> places{point};
  // For a point at height 0, a half of 1 and a label from -0.5 to 2, this adds heights 3 and -1.5,
  // of which -1.5 is nearer.
  for (const Rect& label : labels) {
    places.push_back({point.x, label.max.y + half});
    places.push_back({point.x, label.min.y - half});
  }
  const auto isClear = [&](Vec2 place) {
    const Rect mark = Rect::Around(place, Vec2(2 * half));
    const bool inRoom = mark.Intersection(room) == mark;
    return inRoom && std::ranges::none_of(labels, [&](const Rect& l) { return Overlap(mark, l); });
  };
  std::erase_if(places, [&](Vec2 place) { return !isClear(place); });
  // A room too small for the mark ends here too, with the point not even moved in.
  if (places.empty()) return point;
  return *std::ranges::min_element(places, {},
                                   [&](Vec2 place) { return std::abs(place.y - point.y); });
}
