#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files and folders. Texts are UTF-8, and bytes travel in a std::string. A `name` lies in the
// persistent data folder, or in the working directory for "InProject". Any thread may call.
namespace Wendrel::Core::FileUtil {

// Each makes missing folders and replaces the file atomically. A failure gives a warning and false,
// and leaves the old file as it was.
bool WriteFileByPath(const std::string& path, std::string_view text);
bool WriteFileByPath(const std::string& path, std::string_view text, std::string& error);
// `folder` and `name` are joined with nothing between them.
bool WriteFile(const std::string& folder, const std::string& name, std::string_view text);
bool WriteFile(const std::string& name, std::string_view text);
bool WriteFileInProject(const std::string& name, std::string_view text);
bool WriteFileToByte(const std::string& path, std::string_view bytes);

// "" when the file is missing, and "" with a warning when it cannot be read.
std::string ReadFileByPath(const std::string& path);
std::string ReadFile(const std::string& name);
std::string ReadFileInProject(const std::string& name);
std::optional<std::string> ReadFileByPathToByte(const std::string& path);

// A failure gives a warning.
void DeleteFileByPath(const std::string& path);
void DeleteFile(const std::string& name);

// These throw on failure. Emptying a folder named "Android" spares its sub-folder "res".
void DeleteDirectory(const std::string& folder, bool isDeleteRoot);
void DeleteDirAllFiles(const std::string& folder, bool isDeleteChildDirectory);
void DeleteAllFile(const std::string& folder, bool deleteDir);

// These do nothing about a missing source, and throw on failure.
void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolder);
void CopyFile(const std::string& source, const std::string& destination, bool overwrite);
// Copies a whole tree, and only logs a failure.
void CopyDir(const std::string& source, const std::string& destination);

// Whether `name`, joined to a folder, stays in it: it is not empty or absolute and has no "..".
bool StaysInside(std::string_view name);

}  // namespace Wendrel::Core::FileUtil

namespace W_SDK {
namespace FileUtil = Wendrel::Core::FileUtil;
}
