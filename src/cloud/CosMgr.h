#pragma once

#include <optional>

#include "cloud/CosArgs.h"
#include "cloud/CosRet.h"
#include "cloud/transfer/ObjectStorage.h"
#include "core/singleton/Singleton.h"

// The front of the cloud save. Main thread only; results come there too, in a later frame. Before
// Init an operation only logs, and none but HeadUser calls back.
class CosMgr : public Wendrel::Core::Singleton<CosMgr> {
 public:
  enum class CosRegionType { CN = 0, EN = 1 };
  // Rows of the settings' project names. Project0 has buckets and a key service of its own.
  enum class CosProjectName { Project0 = 0, Project1 = 1, Project2 = 2, Project3 = 3 };

  // Only the first call counts. `dataPath` is the folder that the save archive packs.
  void Init(CosProjectName project, const std::string& dataPath, CosRegionType region);
  // Empty before Init.
  const std::optional<CosArgsConfig>& ArgsConfig() const { return cosArgsConfig; }

  // These move the archives of CosZipUtil, and show the loading dialog meanwhile.
  void HeadData(const std::string& unionID, CosHeadRet::Callback headAction);
  void GetData(const std::string& unionID, CosRet::Callback getAction);
  void PutData(const std::string& unionID, CosRet::Callback putAction);
  void PutLogData(const std::string& unionID, CosRet::Callback putAction);

  // These move the user record file, under this device's own id.
  void PutUser();
  // The downloaded record becomes the running game's too.
  void GetUser(CosRet::Callback getAction);
  void HeadUser(CosHeadRet::Callback headAction);

  // The one storage client, from now on signing with the credentials of `args`.
  static ObjectStorage::Client& GetCosXml(const CosArgs& args);

  // Keeps a slow operation from blocking the screen for long.
  void AddTimerHideLoading();
  void RemoveHideLoading();

 private:
  bool CheckInit() const;
  template <class Ret>
  void BeginDataOperation(void (*transfer)(CosArgs, std::function<void(const Ret&)>),
                          CosArgs::Type type, const std::string& unionID,
                          std::function<void(const Ret&)> action);

  ObjectStorage::Config cosXmlConfig;
  std::optional<CosArgsConfig> cosArgsConfig;
  bool isInit = false;
  std::shared_ptr<ObjectStorage::Credentials> provider_;
  std::unique_ptr<ObjectStorage::Client> cosXml_;
};
