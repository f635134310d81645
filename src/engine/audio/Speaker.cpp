#include "engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/SoundFile.h"
#include "engine/base/Debug.h"
#include "engine/base/Owned.h"

namespace {

// OpenAL's own complaints are off unless the user asks for them. Set before main, since the
// environment must not change once there are threads.
[[maybe_unused]] const int kQuietOpenAl = setenv("ALSOFT_LOGLEVEL", "0", 0);

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// ALSA, which OpenAL loads if it is there, prints a page when the machine has no sound card.
void QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler)
    reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

}  // namespace

struct Speaker::Device {
  Owned<ALCdevice, alcCloseDevice> handle;
  Owned<ALCcontext, alcDestroyContext> context;
};

Speaker::Speaker() : device_(std::make_unique<Device>()) {
  QuietenAlsa();
  device_->handle.reset(alcOpenDevice(nullptr));
  // The game's sound has no direction, so the costly headphone filter would only colour it.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (device_->handle) device_->context.reset(alcCreateContext(device_->handle.get(), attributes));
  if (IsOpen()) {
    alcMakeContextCurrent(device_->context.get());
  } else {
    Debug::Info("No audio device: the game is silent");
  }
}

Speaker::~Speaker() {
  if (!IsOpen()) return;
  StopAllBut({});
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

bool Speaker::IsOpen() const { return device_->context != nullptr; }

void Speaker::Play(const std::vector<Voice>& voices) {
  StopAllBut(voices);
  for (const Voice& voice : voices) Play(voice);
  (voices.empty() ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle.get());
}

void Speaker::StopAllBut(const std::vector<Voice>& voices) {
  std::erase_if(sources_, [&](const auto& entry) {
    if (std::ranges::count(voices, entry.first, &Voice::id)) return false;
    alDeleteSources(1, &entry.second);
    return true;
  });
}

void Speaker::Play(const Voice& voice) {
  const auto [entry, isNew] = sources_.try_emplace(voice.id);
  ALuint& source = entry->second;
  if (isNew) alGenSources(1, &source);
  alSourcef(source, AL_GAIN, voice.gain);
  alSourcef(source, AL_PITCH, voice.pitch);
  alSourcei(source, AL_LOOPING, voice.loop);
  if (!isNew || voice.IsOver()) return;
  alSourcei(source, AL_BUFFER, BufferOf(voice.clip));
  alSourcef(source, AL_SEC_OFFSET, voice.position);
  alSourcePlay(source);
}

unsigned Speaker::BufferOf(const AudioClip& clip) {
  const auto [entry, isNew] = buffers_.try_emplace(clip.File());
  if (isNew) {
    const SoundFile::Samples samples = SoundFile::Decode(clip.File());
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data.data(), samples.data.size() * sizeof(int16_t), samples.rate);
  }
  return entry->second;
}
