#pragma once

#include "engine/controls/InputField.h"
#include "levels/common/Level.h"

// A level that is answered by typing a number. Its scene holds the piece
// common/pieces/answers/answer_field.
class TypedNumberLevel : public BaseLevel {
 protected:
  explicit TypedNumberLevel(int answer) : resultAnswer(answer) {}
  void Start() override;

 private:
  void CheckAnswer();

  const int resultAnswer;
  Ref<Button> btOK;
  Ref<InputField> inputField;

  SCENE_FIELDS(btOK, inputField);
};
