#pragma once

#include "levels/common/mechanisms/answers/TypedAnswerLevel.h"

// A level that is answered by typing a whole number.
class TypedNumberLevel : public TypedAnswerLevel {
 protected:
  explicit TypedNumberLevel(int answer) : resultAnswer(answer) {}

 private:
  bool IsRight(std::string_view entry) const override;

  const int resultAnswer;
};
