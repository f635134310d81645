/*
 * Hands out shared layouts from one cache, building a layout only when no entry has the same text,
 * style and language. Changing the language drops nothing; entries in the old one just stop
 * matching.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/RunState.h"
#include "engine/text/ShapedText.h"

namespace {

constexpr size_t kLayoutsBetweenSweeps = 256;

class LayoutCache {
 public:
  std::shared_ptr<const TextLayout> Get(const std::string& text, const TextStyle& style) {
    for (auto [known, end] = entries_.equal_range(text); known != end; ++known) {
      Entry& entry = known->second;
      if (entry.style != style || entry.language != language) continue;
      entry.askedFor = true;
      return entry.layout;
    }
    if (++made_ % kLayoutsBetweenSweeps == 0) Sweep();
    auto layout = std::make_shared<const ShapedText>(text, style, language);
    entries_.emplace(text, Entry{style, language, layout});
    return layout;
  }

  std::string language = "en";

 private:
  struct Entry {
    TextStyle style;
    std::string language;
    std::shared_ptr<const TextLayout> layout;
    bool askedFor = false;  // Again, since the last sweep.
  };

  // An entry outlives a sweep if it was asked for again since the last one, or if someone besides
  // the cache holds its layout, which makes the count exceed 1. Clearing the mark here means that
  // an idle layout is gone by the second sweep after its last use.
  void Sweep() {
    for (auto each = entries_.begin(); each != entries_.end();) {
      Entry& entry = each->second;
      const bool inUse = std::exchange(entry.askedFor, false) || entry.layout.use_count() > 1;
      each = inUse ? std::next(each) : entries_.erase(each);
    }
  }

  std::unordered_multimap<std::string, Entry> entries_;
  size_t made_ = 0;
};

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(const std::string& text, const TextStyle& style) {
  return RunState<LayoutCache>().Get(text, style);
}

void TextLayout::SetLanguage(const std::string& tag) { RunState<LayoutCache>().language = tag; }

const std::string& TextLayout::Language() { return RunState<LayoutCache>().language; }
