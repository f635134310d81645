#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

AudioClip AudioClip::Load(std::string_view path) {
  const auto file = Resources::Locate(path, ".wav");
  AudioClip clip;
  if (file) clip.length_ = SoundFile::Length(*file);
  if (clip.length_ > 0) clip.file_ = *file;
  return clip;
}

void ReadField(const FieldSource& source, AudioClip& field) {
  std::string path;
  ReadField(source, path);
  field = AudioClip::Load(path);
  if (!field) source.Fail("the path of a mono or stereo .wav resource");
}
