#pragma once

#include <string>

#include "core/json/JsonFields.h"

// What CosMgr::Init chose for this run.
struct CosArgsConfig {
  std::string region;
  std::string bucket;
  std::string url;  // Of the key service.
  std::string projectName;
  std::string dataPath;  // The local folder that the save archive packs.
};

// One cloud operation, and also the shape of the key service's reply. It holds secrets: never log
// it whole.
struct CosArgs {
  enum class Type { Data = 0, CrashLog = 1, User = 2 };

  CosArgs();
  CosArgs(const CosArgsConfig& config, Type objectType);

  // The folder of the object in its bucket. "", and an error line, when the user id is empty or
  // would lead to another folder.
  std::string GetAccessPath() const;
  // The body of a request for keys to that folder, at `time` in Unix seconds.
  std::string GetCosBytes(int time) const;
  std::string PutCosBytes(int time) const;

  std::string secretid;
  std::string secretkey;
  std::string token;
  std::string region;
  std::string bucket;
  std::string url;  // Of the key service; "" for the default one.
  Type type = Type::Data;
  std::string projectName;
  std::string cosPath;  // The object's key.
  int expire_time = 0;  // Between these Unix seconds the credentials hold.
  int start_time = 0;
  std::string savePathDir;     // Where a download goes; "" for the default folder
  std::string savedFileName;   // and the default name.
  std::string updateFilePath;  // The file to upload.
  std::string unionID;         // The user's id.
  std::string otherStr;        // The whole key reply.
  std::string err_msg;
  int err_code = 0;  // Above 0 when the key service refused.
  bool showLoading = true;
  JSON_FIELDS(secretid, secretkey, token, expire_time, start_time, err_msg, err_code);
};
