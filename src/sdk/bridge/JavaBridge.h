#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// The game's side of the calls into the phone's Java code. Main thread only. A class, method or
// field that is not there, or a value of another type, throws.
class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

// An object, or a class standing for its static members.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  template <class Result = void, class... Args>
  Result Call(const std::string& method, const Args&... args) {
    [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(args)...});
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
  }
  template <class Result>
  Result Get(const std::string& field) {
    return std::get<Result>(Field(field));
  }

  virtual JavaValue Invoke(const std::string& method, const JavaArguments& args) = 0;
  virtual JavaValue Field(const std::string& name) = 0;
};

// The device provides it (see Services.h).
class JavaBridge {
 public:
  // The class that runs the engine; its static field "currentActivity" is the game's activity.
  static constexpr char kPlayerClass[] = "com.wendrel.engine.Player";

  virtual ~JavaBridge() = default;

  // Throws when the device has none.
  static JavaBridge& Current();

  virtual JavaRef FindClass(const std::string& name) = 0;
  virtual JavaRef NewObject(const std::string& className) = 0;
};
