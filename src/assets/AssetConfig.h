#pragma once

#include <map>
#include <optional>
#include <string>

namespace Wendrel::Asset {

// Where bundles come from: the game's own folder, a server with a local cache, or the web.
enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

struct ABConfig {
  std::string ABName;
  std::string Md5;       // Only ever compared as text, to tell versions apart. May be empty.
  std::string RealName;  // The bundle's file.
};

// The loader's settings and the list of bundles.
struct AssetConfig {
  static AssetConfig& Current();

  // Reads the resource "abmd5": file names of the form NAME_MD5, with commas between them.
  static void Parse();
  // A bundle that is not listed gets an entry with a file of its own name. Null before Parse.
  static const ABConfig* GetAbConfig(const std::string& AbName);

  AssetRequestEnum requestType = AssetRequestEnum::Builtin;
  std::string cdnUrl_AppRemote;  // The base address of remote bundles.
  bool ShowLog = false;          // Whether progress is logged.
  bool IsWebGLEditorLocalRes = false;
  std::optional<std::map<std::string, ABConfig>> ABNameMap;
};

// Writes a progress line, if they are switched on.
void LogProgress(const std::string& log);

}  // namespace Wendrel::Asset
