#pragma once

#include <string>

// The preference store: one file at the top of the data folder. Main thread only.
// A key that is missing, or holds another type, reads as the fallback.
namespace PlayerPrefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// At the end of this frame, commits everything written until then in one atomic, durable step,
// which a thread carries out moments later (see SafeFile).
void Save();
// Commits now and returns when it is on the disk.
void Flush();
// Forgets what is held in memory and reads the file again, as after a restore.
void Reload();

// The engine's: carries out this frame's Save.
void EndFrame();

}  // namespace PlayerPrefs
