#include "levels/common/mechanisms/answers/SameWord.h"
#include "levels/common/mechanisms/answers/TypedAnswerLevel.h"
#include "ui/localization/Localization.h"

// The question starts with the fourth child's name: he is Tom, not Winter. Each language spells it
// as its question does.
class Level_254 : public TypedAnswerLevel {
  bool IsRight(std::string_view entry) const override {
    return SameWord(entry, Localization::Get("level_254_answer"));
  }
};
REGISTER_COMPONENT(Level_254);
