/*
 * Reads the typed entry as an integer and compares it exactly.
 */
#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

#include "core/text/NumberText.h"

bool TypedNumberLevel::IsRight(std::string_view entry) const {
  return NumberText::ParseInt(entry) == resultAnswer;
}
