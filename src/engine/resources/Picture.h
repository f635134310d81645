#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/raster/CairoCanvas.h"
#include "engine/math/Vec.h"

struct PictureSource {
  std::string name;
  std::string file;                // It may include files at or below its own folder.
  std::string text;                // The SVG itself, when there is no file.
  std::optional<Vec2> nativeSize;  // What it states, when that is known without parsing it.
};

// The SVG document behind a Sprite, parsed when first needed. One that cannot be parsed logs an
// error once and is blank. Any thread may draw a picture, as long as no other draws the same one
// at the same time.
class Picture {
 public:
  explicit Picture(PictureSource source)
      : source_(std::move(source)), nativeSize_(source_.nativeSize) {}

  const PictureSource& Source() const { return source_; }
  uint64_t Id() const { return id_; }
  Vec2 NativeSize() const;
  // Stretches the picture over the rectangle from the canvas's origin to `size`.
  void Draw(CairoCanvas& canvas, Vec2 size) const;

  // Parses the documents of the pictures, one after another on a thread of its own, so that
  // drawing them soon after need not. Of those from an earlier call, the one being parsed is
  // finished first and the rest are left.
  static void ParseAhead(std::vector<const Picture*> pictures);
  // Waits until those pictures have been parsed.
  static void FinishParsingAhead();

  struct Document;

 private:
  std::shared_ptr<const Document> Parsed() const;
  bool IsBroken() const;
  void Break() const;

  PictureSource source_;
  uint64_t id_ = NewArtworkId();
  // Both under the lock of the parsed documents.
  mutable std::optional<Vec2> nativeSize_;
  mutable bool broken_ = false;
};
