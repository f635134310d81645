// A reply's JSON, read as the services read theirs: into a record, and as a value of any shape that
// is then written out again.

#include <map>
#include <optional>
#include <vector>

#include "core/json/JsonMapping.h"

namespace {

using Wendrel::Core::JsonValue;
namespace JsonMapping = Wendrel::Core::JsonMapping;

// A field of each kind that a reply's record may have.
struct Reply {
  struct Keys {
    std::string secretid, token;
    int64_t expire_time = 0;
    JSON_FIELDS(secretid, token, expire_time);
  };
  int err_code = 0;
  double time = 0;
  bool ok = false;
  std::optional<std::string> msg;
  std::vector<Keys> keys;
  std::map<std::string, float> rates;
  JsonValue data;
  JSON_FIELDS(err_code, time, ok, msg, keys, rates, data);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  JsonValue value;
  try {
    value = JsonValue::Parse(text);
  } catch (const std::exception&) {
    return 0;
  }
  value.Dump();
  try {
    Reply reply;
    JsonMapping::Read(value, reply);
    JsonMapping::Write(reply).Dump(true);
  } catch (const std::exception&) {
  }
  return 0;
}
