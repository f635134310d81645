#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/windows/PopBase.h"

// A hint that is a picture.
struct ImageHintQuestion {
  int idLevel = 0;  // A level's IDQuestion.
  Sprite hintSpr;
  float scale = 1;

  RECORD_FIELDS(idLevel, hintSpr, scale);
};

// Shows the running level's hint: its picture if it has one, and otherwise the text.
class HintPanel : public PopBase {
 public:
  static void Setup(const std::string& strHint);

  void InitData(const std::string& _hintInfo);
  // False when that question has no picture.
  bool SetHintImg(int idLevel);

 private:
  void Refresh();

  Ref<Text> txtHintInfo;
  Ref<Image> imgHintInfo;
  std::vector<ImageHintQuestion> imageHintQuestion;
  std::string hintInfo;

  SCENE_FIELDS(txtHintInfo, imgHintInfo, imageHintQuestion);
};
