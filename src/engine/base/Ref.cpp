#include "engine/base/Ref.h"

#include <stdexcept>

void ThrowEmptyRef() {
  throw std::logic_error("used a handle that is empty or whose target is gone");
}
