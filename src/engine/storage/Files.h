#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// The whole file, or nothing when it cannot be read. Only a regular file is opened, so a pipe or a
// device in its place cannot stall the reader.
std::optional<std::string> Read(const std::string& path);
// Whether anything has the name, even a link that leads nowhere or round in a loop.
bool Exists(const std::string& path);

// Writes beside `path`, flushes to the disk and renames, so that a reader or a crash finds the old
// contents or the new, never a part. Makes missing folders. Throws std::system_error.
void Replace(const std::string& path, std::string_view contents);
// The same without waiting for the disk: safe when the program dies, but not when the power fails.
void ReplaceQuickly(const std::string& path, std::string_view contents);
// Waits until a file, or a folder's list of names, is on the disk. False when that fails.
bool Sync(const std::string& path);
// Renames a file or a folder, replacing what `to` names. Throws std::system_error.
void Rename(const std::string& from, const std::string& to);

// Renames a file that cannot be understood to a free name ending in ".damaged", with a warning.
// An empty file holds nothing worth keeping and is removed instead, so that a store that cannot
// write leaves no row of empty copies. False when it had to stay where it is.
bool SetAside(const std::string& path);

// For a store that found what the player had saved unreadable, with no good copy left, after it
// has logged why. The game tells the player once.
void ReportLoss();
// Whether a loss was reported since the last call.
bool TakeLoss();

// Logs a warning. That the disk is full or read-only is said only once in a run.
void ReportWriteFailure(const std::system_error& error);
// True only the first time in a run: whoever finds the disk full or read-only first says so.
bool IsFirstComplaintOfFullOrReadOnly();

}  // namespace Files
