/*
 * Keeps two reusable strings in RunState, one lent out by reference and one private to Concat,
 * which returns a copy.
 */
#include "core/database/StringUtil.h"

#include "engine/base/RunState.h"

namespace Wendrel::Core::StringUtil {
namespace {

struct Builders {
  std::string SharedStringBuilder;
  std::string internalStringBuilder;
};

}  // namespace

// Text from an earlier call is lost here, even through a reference still held.
std::string& GetShareStringBuilder() { return RunState<Builders>().SharedStringBuilder.erase(); }

std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3,
                   std::string_view s4) {
  return RunState<Builders>().internalStringBuilder.assign(s1).append(s2).append(s3).append(s4);
}

}  // namespace Wendrel::Core::StringUtil
