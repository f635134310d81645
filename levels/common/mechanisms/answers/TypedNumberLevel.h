#pragma once

#include "engine/controls/InputField.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A level that is answered by typing a number. Its scene holds the piece
// common/pieces/answers/answer_field. Once won, it takes no more answers.
class TypedNumberLevel : public EndsOnWin<BaseLevel> {
 protected:
  explicit TypedNumberLevel(int answer) : resultAnswer(answer) {}
  void Start() override;

  // False while the scene has still to be played to its end (a thing lifted, a hair cut): until
  // then even the right number is only a guess, and wrong. The field is not read.
  virtual bool IsReady() const { return true; }

 private:
  void CheckAnswer();

  const int resultAnswer;
  Ref<Button> btOK;
  Ref<InputField> inputField;

  SCENE_FIELDS(btOK, inputField);
};
