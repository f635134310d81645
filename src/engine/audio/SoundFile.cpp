#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include "engine/base/Owned.h"

namespace SoundFile {
namespace {

Owned<SNDFILE, sf_close> Open(const std::string& file, SF_INFO& info) {
  Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
  if (info.channels > 2) sound.reset();
  return sound;
}

}  // namespace

float Length(const std::string& file) {
  SF_INFO info{};
  return Open(file, info) ? static_cast<float>(info.frames) / info.samplerate : 0;
}

Samples Decode(const std::string& file) {
  SF_INFO info{};
  const auto sound = Open(file, info);
  if (!sound) return {};
  std::vector<int16_t> data(info.frames * info.channels);
  data.resize(sf_read_short(sound.get(), data.data(), data.size()));
  return {info.channels, info.samplerate, std::move(data)};
}

}  // namespace SoundFile
