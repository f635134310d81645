#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

// The default audio device, through OpenAL. Its calls may block.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  bool IsOpen() const;
  // Starts the new voices at their positions, adjusts the known ones and stops all others.
  // With none, the device stops mixing.
  void Play(const std::vector<Voice>& voices);

 private:
  struct Device;

  void StopAllBut(const std::vector<Voice>& voices);
  void Play(const Voice& voice);
  unsigned BufferOf(const AudioClip& clip);

  std::unique_ptr<Device> device_;
  std::map<std::string, unsigned> buffers_;  // By file.
  std::map<uint64_t, unsigned> sources_;     // By voice.
};
