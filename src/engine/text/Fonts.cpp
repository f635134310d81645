#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>

#include "engine/base/Owned.h"
#include "engine/base/RunState.h"

namespace Fonts {
namespace {

// A character comes from the first family that has it: the main one, the language's Han family,
// then the others.
constexpr const char* kMainFamily = "Quicksand";
constexpr const char* kOtherFamilies[] = {"Noto Sans Arabic",   "Noto Sans Thai",
                                          "Noto Sans",          "Noto Sans Symbols",
                                          "Noto Sans Symbols2", "Noto Sans Math"};
constexpr std::pair<std::string_view, const char*> kHanFamilies[] = {{"zh-CN", "Noto Sans CJK SC"},
                                                                     {"zh-TW", "Noto Sans CJK TC"},
                                                                     {"ja", "Noto Sans CJK JP"},
                                                                     {"ko", "Noto Sans CJK KR"}};

// The system's cache is shared because scanning the Han fonts takes a good part of a second.
constexpr const char* kConfiguration = R"(<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>{}</acceptfont>
    <rejectfont>
      <pattern><patelt name="scalable"><bool>true</bool></patelt></pattern>
      <pattern><patelt name="scalable"><bool>false</bool></patelt></pattern>
    </rejectfont>
  </selectfont>
  <match><edit name="family" mode="append_last"><string>{}</string></edit></match>
</fontconfig>)";

std::string PatternOf(const char* family) {
  return fmt::format(R"(<pattern><patelt name="family"><string>{}</string></patelt></pattern>)",
                     family);
}

bool Configure() {
  std::string accepted = PatternOf(kMainFamily);
  for (const char* family : kOtherFamilies) accepted += PatternOf(family);
  for (const auto& [tag, family] : kHanFamilies) accepted += PatternOf(family);
  const std::string xml = fmt::format(kConfiguration, accepted, kMainFamily);
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  return FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(xml.c_str()),
                                        FcTrue) &&
         FcConfigSetCurrent(config.get());
}

std::string FamiliesFor(const std::string& tag) {
  const char* han = kHanFamilies[0].second;
  for (const auto& [language, family] : kHanFamilies) {
    if (language == tag) han = family;
  }
  return fmt::format("{},{},{}", kMainFamily, han, fmt::join(kOtherFamilies, ","));
}

void TurnHintingOff(PangoContext* context) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
}

PangoContext* NewContext(const std::string& tag) {
  Install();
  // Not Pango's default map, of which each thread has its own.
  static PangoFontMap* const fonts = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(fonts);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), FamiliesFor(tag).c_str());
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
  pango_context_set_font_description(context, font.get());
  pango_context_set_language(context, pango_language_from_string(tag.c_str()));
  pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
  TurnHintingOff(context);
  return context;
}

struct Contexts {
  std::map<std::string, Owned<PangoContext, g_object_unref>> byLanguage;
};

}  // namespace

// If that fails, Fontconfig says why and the desktop's own set-up serves.
void Install() { [[maybe_unused]] static const bool configured = Configure(); }

PangoContext* ContextFor(const std::string& tag) {
  auto& context = RunState<Contexts>().byLanguage[tag];
  if (!context) context.reset(NewContext(tag));
  return context.get();
}

}  // namespace Fonts

// Fontconfig links its patterns by offsets, which LeakSanitizer cannot follow, so it takes the font
// set-up for a leak. The sanitizer calls these two if it is linked in.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
