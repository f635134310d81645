#include "cloud/CosArgs.h"

#include <algorithm>

#include "cloud/CloudSettings.h"
#include "cloud/exchange/COSPostData.h"
#include "core/log/Log.h"

namespace {

bool IsOnePathSegment(const std::string& id) {
  const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
  return id != "." && id != ".." && std::ranges::none_of(id, isUnsafe);
}

bool BelongsToProject0(const std::string& bucket) {
  const std::string name = CloudSettings::Get().ProjectName(0);
  return !name.empty() && bucket.find(name) != std::string::npos;
}

}  // namespace

CosArgs::CosArgs()
    : region(CloudSettings::kDefaultRegion), bucket(CloudSettings::Get().standard.bucket) {}

CosArgs::CosArgs(const CosArgsConfig& config, Type objectType)
    : region(config.region),
      bucket(config.bucket),
      url(config.url),
      type(objectType),
      projectName(config.projectName) {}

std::string CosArgs::GetAccessPath() const {
  if (unionID.empty() || !IsOnePathSegment(unionID)) {
    Log::e(unionID.empty() ? "用户唯一标识为空" : "The user id would lead to another folder");
    return "";
  }
  if (type == Type::User) return "user";
  if (BelongsToProject0(bucket)) return unionID;
  return fmt::format("{}/{}/{}", projectName, type == Type::Data ? "data" : "crashlog", unionID);
}

std::string CosArgs::GetCosBytes(int time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "get");
}

std::string CosArgs::PutCosBytes(int time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "put");
}
