#pragma once

#include <string_view>

#include "engine/controls/InputField.h"
#include "levels/common/Level.h"

// A level that is answered by typing into a field and pressing OK. Its scene holds the piece
// common/pieces/answers/answer_field. Once solved, it takes no more answers, right or wrong.
class TypedAnswerLevel : public BaseLevel {
 public:
  void WrongAnswer() override;

 protected:
  void Start() override;

  // False while the scene has still to be played to its end (a thing lifted, a hair cut): until
  // then even the right answer is only a guess, and wrong. The field is not read.
  virtual bool IsReady() const { return true; }
  // Any text may come here: empty, very long, or not what was asked for at all.
  virtual bool IsRight(std::string_view entry) const = 0;

 private:
  void CheckAnswer();

  Ref<Button> btOK;
  Ref<InputField> inputField;

  SCENE_FIELDS(btOK, inputField);
};
