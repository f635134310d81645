#pragma once

#include "engine/scene/Node.h"

// For a level that lays out its question anew for each language.
struct LocalizeAnswer {
  Ref<Node> Question;  // Named after its language, such as "English".
  Ref<Node> Answer;    // Its child "Question".

  RECORD_FIELDS(Question, Answer);
};

// Marks each language's question among the children of a level's "Questions_1".
class Questions_Lan : public Component {};
