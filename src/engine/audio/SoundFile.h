#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads mono and stereo sound files. Any thread may.
namespace SoundFile {

struct Samples {
  int channels = 1;
  int rate = 0;               // Frames a second.
  std::vector<int16_t> data;  // Interleaved; empty when the file cannot be read.
};

// In seconds, from the header alone; 0 when the file cannot be read.
float Length(const std::string& file);
Samples Decode(const std::string& file);

}  // namespace SoundFile
