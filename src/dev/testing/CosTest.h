#pragma once

#include <string>

#include "engine/scene/Component.h"

// The cloud test panel: drives the cloud save for one test user, and logs the results. It uploads
// the archives as it finds them.
class CosTest : public Component {
 public:
  void Btn_HeadData();
  void Btn_PutData();
  void Btn_PutLog();
  void Btn_GetData();  // And restores it over the local save.
  // Reserved.
  void Btn_Test() {}
  void Btn_Google() {}
  void Btn_Apple() {}

 private:
  void Start() override;

  std::string testUserId;  // 32 lower-case hexadecimal digits.

  SCENE_FIELDS(testUserId);
  SCENE_METHODS(Btn_HeadData, Btn_PutData, Btn_PutLog, Btn_GetData, Btn_Test, Btn_Google,
                Btn_Apple);
};
