#include "cloud/CloudSettings.h"

#include "cloud/ReadSecretJson.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"

const CloudSettings& CloudSettings::Get() {
  constexpr char kResource[] = "CloudSave";
  auto& settings = RunState<std::optional<CloudSettings>>();
  if (!settings)
    settings = ReadSecretJson<CloudSettings>(Resources::LoadText(kResource).value_or(""));
  if (!settings) {
    Debug::Warning("{} is missing or faulty, so there is no cloud save", kResource);
    settings.emplace();
  }
  return *settings;
}

std::string CloudSettings::ProjectName(size_t row) const {
  return row < projectNames.size() ? projectNames[row] : "";
}
