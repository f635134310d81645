#pragma once

// The volume of the phone's music stream. It needs the Java bridge. Main thread only.
namespace AndroidNativeVolumeService {

// The highest step of the volume.
int GetDeviceMaxVolume();
// From 0 to 1.
float GetSystemVolume();
// Rounds down to a step. The phone takes anything above 1 as its maximum.
void SetSystemVolume(float volumeValue);

}  // namespace AndroidNativeVolumeService
