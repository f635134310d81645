#include "levels/common/mechanisms/answers/SameWord.h"

#include <glib.h>

#include <optional>
#include <string>

#include "engine/base/Owned.h"

namespace {

// Compatibility-composed (so that widths and ligatures agree), then case-folded, then composed
// again, since a fold can decompose. Trims Unicode white space, the ideographic space included.
std::optional<std::string> Folded(std::string_view text) {
  if (!g_utf8_validate(text.data(), text.size(), nullptr)) return std::nullopt;
  const Owned<char, g_free> composed(
      g_utf8_normalize(text.data(), text.size(), G_NORMALIZE_ALL_COMPOSE));
  if (!composed) return std::nullopt;
  const Owned<char, g_free> folded(g_utf8_casefold(composed.get(), -1));
  const Owned<char, g_free> word(g_utf8_normalize(folded.get(), -1, G_NORMALIZE_ALL_COMPOSE));
  std::string_view rest = word.get();
  while (!rest.empty() && g_unichar_isspace(g_utf8_get_char(rest.data()))) {
    rest.remove_prefix(g_utf8_next_char(rest.data()) - rest.data());
  }
  while (!rest.empty()) {
    const char* last = g_utf8_find_prev_char(rest.data(), rest.data() + rest.size());
    if (!g_unichar_isspace(g_utf8_get_char(last))) break;
    rest.remove_suffix(rest.data() + rest.size() - last);
  }
  return std::string(rest);
}

}  // namespace

bool SameWord(std::string_view typed, std::string_view expected) {
  const std::optional<std::string> word = Folded(typed);
  return word && !word->empty() && word == Folded(expected);
}
