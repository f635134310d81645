/*
 * Reads a clip from a scene's map, in which a key with a dot is a track and the others are
 * settings.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/templates/SceneValue.h"

namespace {

bool IsTrack(const std::string& key) { return key.find('.') != key.npos; }

void ReadSettings(const FieldSource& source, AnimationClip& clip) {
  SceneValue settings = source.Value();
  // Works on a copy, so the settings are read without the tracks among them while the caller still
  // sees both.
  std::erase_if(settings.items, [](const SceneValue& entry) { return IsTrack(entry.key); });
  FieldList fields;
  fields.Add("loop, yoyo, delay, ease, onEnd", clip.loop, clip.yoyo, clip.delay, clip.ease,
             clip.onEnd);
  FieldSource(settings, "clip", source.node()).ReadInto(fields);
}

}  // namespace

void ReadField(const FieldSource& source, AnimationClip& field) {
  const auto entries = source.Entries();
  // Settings go first because each track takes the clip's ease as its default.
  ReadSettings(source, field);
  for (const auto& [key, entry] : entries) {
    if (!IsTrack(key)) continue;
    // The longest track decides: tracks of 0.5 and 2 seconds make a clip of 2.
    field.length =
        std::max(field.length, field.tracks.emplace_back(key, entry, field.ease).Length());
  }
}
