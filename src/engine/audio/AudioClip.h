#pragma once

#include <string>
#include <string_view>

#include "engine/templates/FieldSource.h"

// A sound from the resources, or none. Cheap to copy and to compare.
class AudioClip {
 public:
  AudioClip() = default;
  // The ".wav" resource at `path` ("sounds/click"); empty when there is none that can be read.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return !file_.empty(); }
  // In seconds.
  float Length() const { return length_; }
  const std::string& File() const { return file_; }

  bool operator==(const AudioClip&) const = default;

 private:
  std::string file_;
  float length_ = 0;
};

// As a field: the path of a sound, from the top of the resource tree.
void ReadField(const FieldSource& source, AudioClip& field);
