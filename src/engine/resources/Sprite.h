#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec.h"

class Picture;

// A vector picture from the resources, or none. Cheap to copy and to compare.
class Sprite {
 public:
  Sprite() = default;
  // The ".svg" resource at `path` ("pack/owl"); empty when there is none.
  static Sprite Load(std::string_view path);
  // A picture from SVG text, with `name` as its path. Load does not find it. The same name and text
  // give the same sprite.
  static Sprite FromSvg(std::string_view name, std::string svg);

  explicit operator bool() const { return picture_; }
  std::string_view Path() const;
  // The size that the picture states for itself, in canvas units.
  Vec2 NativeSize() const;
  const Picture* Data() const { return picture_; }

  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(const Picture* picture) : picture_(picture) {}

  const Picture* picture_ = nullptr;  // Lives as long as the engine runs.
};
