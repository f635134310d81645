#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// 13, 35, 57, 79: the sequence starts in the title.
class Level_13 : public TypedNumberLevel {
 public:
  Level_13() : TypedNumberLevel(57) {}

 private:
  // The title is part of the puzzle, so it shows 13 wherever the level stands in the table. The
  // scene keeps the question in the right language.
  void UpdateText() override { ShowTitle(IDQuestion); }
};
REGISTER_COMPONENT(Level_13);
