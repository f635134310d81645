/*
 * Keeps the player's settings as one JSON object in memory and writes it out as a whole. The store
 * loads on first use, and getters and setters then touch only memory. Save marks the store as due,
 * and EndFrame does the writing, so several saves in a frame cost one write. Flush writes without
 * waiting for a Save or the end of the frame.
 */
#include "engine/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/JsonNesting.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/storage/SafeFile.h"

namespace PlayerPrefs {
namespace {

using Json = nlohmann::json;

// An object of plain values. Anything else, such as text nested too deeply to print again, is
// damage.
Json Parse(const std::string& text) {
  // Throws because returning false would only drop the value and let parsing go on. Turning the
  // parser's exceptions off does not cover those from this callback, hence the catch below.
  const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestJsonNesting) throw std::invalid_argument("nested too deeply");
    return true;
  };
  try {
    Json values = Json::parse(text, checkDepth, /*allow_exceptions=*/false);
    // Null stands for damage. Broken syntax, or a bare list such as [1], ends up here as null,
    // while an empty object is valid.
    return values.is_object() ? values : Json();
  } catch (const std::invalid_argument&) {
    return Json();
  }
}

struct Store {
  Store() { Load(); }

  // Also serves Reload, so changes that were not written are dropped. With no acceptable text the
  // store starts as an empty object.
  void Load() {
    const auto text = file.Read([](const std::string& text) { return !Parse(text).is_null(); });
    values = text ? Parse(*text) : Json::object();
    isChanged = isSaveDue = false;
  }

  // After a failure the next save tries again.
  void Commit() {
    isSaveDue = false;
    // `isChanged` is cleared once the text is handed over, so a write that failed is known only
    // from the file.
    if (!isChanged && !file.HasFailed()) return;
    // Without the replace handler, a string that is not valid UTF-8 would make dump throw.
    file.Write(values.dump(0, ' ', false, Json::error_handler_t::replace) + '\n');
    isChanged = false;
  }

  SafeFile file{Application::PersistentDataPath() + "/preferences"};
  Json values;
  bool isChanged = false;
  bool isSaveDue = false;
};

// Types are not converted: a number stored by SetInt is not a float, so GetFloat returns its
// fallback for it.
template <class T>
T Get(const std::string& key, bool (Json::*isOfType)() const, const T& fallback) {
  const Json& values = RunState<Store>().values;
  const auto entry = values.find(key);
  return entry != values.end() && (*entry.*isOfType)() ? entry->get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
  Store& store = RunState<Store>();
  Json& entry = store.values[key];
  // JSON compares 1 and 1.0 as equal, so the kind is compared too. Otherwise SetFloat(1) over a
  // stored integer 1 would be skipped, and GetFloat would still miss it. A new key starts as null,
  // which differs from any number or string.
  if (entry == value && entry.is_number_float() == value.is_number_float()) return;
  entry = std::move(value);
  store.isChanged = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
  return Get(key, &Json::is_number_integer, fallback);
}
float GetFloat(const std::string& key, float fallback) {
  return Get(key, &Json::is_number_float, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &Json::is_string, fallback);
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool HasKey(const std::string& key) { return RunState<Store>().values.contains(key); }

void DeleteKey(const std::string& key) {
  Store& store = RunState<Store>();
  if (store.values.erase(key)) store.isChanged = true;
}

void DeleteAll() {
  Store& store = RunState<Store>();
  store.values.clear();
  store.isChanged = true;
}

void Save() { RunState<Store>().isSaveDue = true; }

void Flush() {
  Store& store = RunState<Store>();
  // Commits even when no Save was called, and clears a pending one, so EndFrame does not write
  // again.
  store.Commit();
  store.file.WaitForDisk();
}

void Reload() { RunState<Store>().Load(); }

void EndFrame() {
  Store& store = RunState<Store>();
  if (store.isSaveDue) store.Commit();
}

}  // namespace PlayerPrefs
