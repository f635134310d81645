#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonFields.h"

namespace Wendrel::Core {

// The player's identity and total play time, kept in wendrel/wendrel.data. Main thread only.
struct UserData {
  std::optional<std::string> tkId;  // Token id: the user's key in the cloud save.
  std::optional<std::string> idName;
  std::optional<std::string> idNumber;
  std::optional<std::string> authID;
  int gameTotalTime = 0;  // Seconds.
  JSON_FIELDS(tkId, idName, idNumber, authID, gameTotalTime);

  static std::string FilePath();
  // The record of this run: read on first use or on `reload`, and fresh when there is none.
  static UserData& GetData(bool reload = false);
  // Reads the file, plain or encrypted. One that cannot be read is set aside under another name.
  static std::optional<UserData> ParseData();

  void Save() const;
  // Each of these saves at once.
  void SetTkId(const std::string& value);
  void SetIDName(const std::string& value);
  void SetIDNumber(const std::string& value);
  void AddTotalTime(int seconds);

  static std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key);
  static std::optional<std::string> AesDecrypt_ECB(std::string_view text,
                                                   std::string_view key = "");
};

}  // namespace Wendrel::Core
