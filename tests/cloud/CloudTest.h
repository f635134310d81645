#pragma once

#include <map>
#include <thread>

#include "cloud/CosMgr.h"
#include "cloud/archive/CosZipUtil.h"
#include "sdk/analytics/AnalyzeInit.h"
#include "tests/support/PhoneTest.h"

// Takes the host out of flight mode, with the game's resources laid out afresh in `folder`: the
// cloud save's addresses lead to `serverUrl`, and there are no public time sources.
void ReachOnly(const std::string& serverUrl, const std::string& folder, HostSettings& settings,
               int storageTimeoutSeconds = 60);

// Every file below `folder` but the cloud save's own, by relative path.
using FileTree = std::map<std::string, std::string>;
FileTree ReadTree(const std::string& folder);
void WriteArchive(const std::string& path, const FileTree& files);

// The stand-in phone, with the means to wait for the cloud save's callbacks.
class CloudTest : public PhoneTest {
 protected:
  void SetUp() override { RestartPhone(); }
  // With analytics, whose events show in the log.
  void RestartPhone() {
    PhoneTest::RestartPhone();
    W_SDK::AnalyzeInit::Init();
  }

  static CosMgr& Cloud() { return *CosMgr::Instance(); }
  void InitCloud(CosMgr::CosProjectName project = CosMgr::CosProjectName::Project0,
                 CosMgr::CosRegionType region = CosMgr::CosRegionType::CN) {
    Cloud().Init(project, Data("wendrel"), region);
  }
  std::string Data(const std::string& path) const { return settings.dataDir + "/" + path; }

  virtual void StepFrame() { Step(); }

  // Passes `begin` a callback, which must then be called once, on the main thread.
  template <class Result>
  Result Await(const std::function<void(std::function<void(const Result&)>)>& begin) {
    const auto results = std::make_shared<std::vector<Result>>();
    begin([results, mainThread = std::this_thread::get_id()](const Result& result) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      results->push_back(result);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (results->empty()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no callback");
      StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int frame = 0; frame < 3; ++frame) StepFrame();
    EXPECT_EQ(results->size(), 1u);
    return results->front();
  }

  CosHeadRet Head(const std::string& id = "ann") {
    return Await<CosHeadRet>([&](auto done) { Cloud().HeadData(id, done); });
  }
  CosRet Get(const std::string& id = "ann") {
    return Await<CosRet>([&](auto done) { Cloud().GetData(id, done); });
  }
  CosRet Put(const std::string& id = "ann") {
    return Await<CosRet>([&](auto done) { Cloud().PutData(id, done); });
  }
  bool Zip(bool isLog = false) {
    return Await<bool>([&](auto done) { CosZipUtil::ZipData(done, isLog); });
  }
  bool UnZip(bool moveData = true) {
    return Await<bool>([&](auto done) { CosZipUtil::UnZipData(done, moveData); });
  }
};
