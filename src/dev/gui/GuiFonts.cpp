#include "dev/gui/GuiFonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Owned.h"
#include "engine/storage/Files.h"
#include "engine/text/Fonts.h"

namespace {

constexpr char kFamily[] = "Noto Sans CJK SC";
constexpr float kLineHeightInEms = 1.448f;  // Of that family. ImGui sizes a font by its lines.
constexpr int kSmallestEm = 4, kLargestEm = 96;

}  // namespace

void* GuiFonts::TextureId(const std::shared_ptr<const Bitmap>& bitmap) {
  return const_cast<std::shared_ptr<const Bitmap>*>(&bitmap);
}

const std::shared_ptr<const Bitmap>& GuiFonts::BitmapOf(void* textureId) {
  return *static_cast<const std::shared_ptr<const Bitmap>*>(textureId);
}

ImFont* GuiFonts::For(const std::string& text, float emPixels) {
  for (const char* at = text.c_str(); *at;) {
    unsigned character = 0;
    at += std::max(1, ImTextCharFromUtf8(&character, at, nullptr));
    if (character >= ' ') stale_ |= characters_.insert(character).second;
  }
  ImFont* font = bySize_[std::clamp<int>(std::lround(emPixels), kSmallestEm, kLargestEm)];
  stale_ |= !font;
  return font ? font : ImGui::GetFont();
}

void GuiFonts::Bake() {
  if (!atlas_) LoadFace();
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  fonts.Clear();
  ranges_ = {' ', ' '};
  for (const ImWchar character : characters_) ranges_.insert(ranges_.end(), 2, character);
  ranges_.push_back(0);
  for (auto& [emPixels, font] : bySize_) font = AddFont(emPixels, ranges_.data());

  Bitmap bitmap;
  unsigned char* pixels = nullptr;
  fonts.GetTexDataAsRGBA32(&pixels, &bitmap.width, &bitmap.height);
  bitmap.rgba.assign(pixels, pixels + 4 * bitmap.width * bitmap.height);
  atlas_ = std::make_shared<const Bitmap>(std::move(bitmap));
  fonts.SetTexID(TextureId(atlas_));
  stale_ = false;
}

void GuiFonts::LoadFace() {
  Fonts::Install();
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)));
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex_);
  face_ = Files::Read(reinterpret_cast<const char*>(path)).value_or("");
}

ImFont* GuiFonts::AddFont(int emPixels, const ImWchar* ranges) {
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  config.SizePixels = std::round(emPixels * kLineHeightInEms);
  config.OversampleH = 1;
  config.PixelSnapH = true;
  if (face_.empty()) return fonts.AddFontDefault(&config);
  config.FontNo = faceIndex_;
  ImFont* font =
      fonts.AddFontFromMemoryTTF(face_.data(), face_.size(), config.SizePixels, &config, ranges);
  // Only now: told beforehand, ImGui would copy the 20 MB for every size.
  fonts.ConfigData.back().FontDataOwnedByAtlas = false;
  return font;
}
