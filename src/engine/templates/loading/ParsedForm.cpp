/*
 * Turns a SceneValue tree into a string of bytes and back. Write puts down a magic line, the
 * length and checksum of the YAML text, then the root with its items nested inside it. Read checks
 * these in the same order and gives up before it builds a value if the text is another one. A
 * single Cursor goes down the whole recursion and remembers a fault, so the reading side must
 * mirror the writing side field for field.
 */
#include "engine/templates/loading/ParsedForm.h"

#include <cstdint>
#include <memory>

namespace ParsedForm {
namespace {

constexpr std::string_view kMagic = "scene form 1\n";
// Deeper than ParseYaml allows, so a damaged form cannot recurse without end.
constexpr int kMaxDepth = 128;

uint64_t Checksum(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits.
  for (const char byte : text) hash = (hash ^ uint8_t(byte)) * 1099511628211ull;
  return hash;
}

// Seven bits to a byte, lowest first, with the high bit set on all but the last. 300 becomes AC
// 02, which Number reads back as 44 + (2 << 7).
void PutNumber(std::string& out, uint64_t number) {
  for (; number >= 0x80; number >>= 7) out += char((number & 0x7f) | 0x80);
  out += char(number);
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out += text;
}

// GetValue reads the fields in this order. A change here needs the same change there, and a new
// kMagic so that forms already written are turned down.
void PutValue(std::string& out, const SceneValue& value) {
  out += char(value.kind);
  PutNumber(out, value.line);
  PutText(out, value.key);
  PutText(out, value.text);
  PutNumber(out, value.items.size());
  for (const SceneValue& item : value.items) PutValue(out, item);
}

// Reads from the front of the form; any fault leaves it failed.
class Cursor {
 public:
  explicit Cursor(std::string_view form) : rest_(form) {}

  bool Failed() const { return failed_; }
  // With nothing left, later numbers come back as 0 and texts as empty, so a caller may read
  // several fields and test for failure once.
  void Fail() {
    failed_ = true;
    rest_ = {};
  }
  bool AtEnd() const { return rest_.empty(); }

  uint64_t Number() {
    uint64_t number = 0;
    for (int shift = 0; shift < 64 && !rest_.empty(); shift += 7) {
      const auto byte = uint8_t(rest_.front());
      rest_.remove_prefix(1);
      number |= uint64_t(byte & 0x7f) << shift;
      if (byte < 0x80) return number;
    }
    Fail();
    return 0;
  }

  std::string_view Bytes(uint64_t count) {
    if (count > rest_.size()) {
      Fail();
      return {};
    }
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  std::string_view Text() { return Bytes(Number()); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

SceneValue GetValue(Cursor& cursor, const std::shared_ptr<const std::string>& file, int depth) {
  SceneValue value{.file = file};
  const std::string_view kind = cursor.Bytes(1);
  // The test for failure comes first, as `kind` is then empty and has no byte to look at.
  if (cursor.Failed() || uint8_t(kind[0]) > uint8_t(SceneValue::Kind::Removal) ||
      depth > kMaxDepth) {
    cursor.Fail();
    return value;
  }
  value.kind = SceneValue::Kind(kind[0]);
  value.line = int(cursor.Number());
  value.key = cursor.Text();
  value.text = cursor.Text();
  const uint64_t count = cursor.Number();
  // A damaged count may be huge, so no room is reserved for it and the first item that fails ends
  // the loop.
  for (uint64_t i = 0; i < count && !cursor.Failed(); ++i) {
    value.items.push_back(GetValue(cursor, file, depth + 1));
  }
  return value;
}

}  // namespace

std::string Write(const SceneValue& root, std::string_view yaml) {
  std::string form(kMagic);
  PutNumber(form, yaml.size());
  PutNumber(form, Checksum(yaml));
  PutValue(form, root);
  return form;
}

std::optional<SceneValue> Read(std::string_view form, std::string_view yaml,
                               const std::string& file) {
  if (!form.starts_with(kMagic)) return std::nullopt;
  Cursor cursor(form.substr(kMagic.size()));
  if (cursor.Number() != yaml.size() || cursor.Number() != Checksum(yaml)) return std::nullopt;
  SceneValue root = GetValue(cursor, std::make_shared<const std::string>(file), 0);
  // A failed cursor is also at its end, so both tests are needed. Bytes left over after the root
  // count as damage.
  if (cursor.Failed() || !cursor.AtEnd()) return std::nullopt;
  return root;
}

}  // namespace ParsedForm
