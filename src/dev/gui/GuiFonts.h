#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/draw/DrawList.h"

struct ImFont;

// The typeface of the current ImGui context. A Han font is far too large to bake whole, so the
// atlas holds only the characters and the sizes that have been asked for.
class GuiFonts {
 public:
  // An ImGui texture is the address of the pointer that holds its bitmap.
  static void* TextureId(const std::shared_ptr<const Bitmap>& bitmap);
  static const std::shared_ptr<const Bitmap>& BitmapOf(void* textureId);

  // The font for `text` with an em of that many pixels. What is new is missing until Bake.
  ImFont* For(const std::string& text, float emPixels);
  bool IsStale() const { return stale_; }
  // Between ImGui's frames only.
  void Bake();

 private:
  void LoadFace();
  ImFont* AddFont(int emPixels, const unsigned short* ranges);

  std::string face_;  // The font file's bytes; empty if there is none.
  int faceIndex_ = 0;
  std::set<unsigned short> characters_{'?'};      // ImGui's stand-in for what the font lacks.
  std::map<int, ImFont*> bySize_{{16, nullptr}};  // ImGui cannot begin a frame without a font.
  std::vector<unsigned short> ranges_;
  std::shared_ptr<const Bitmap> atlas_;
  bool stale_ = true;
};
