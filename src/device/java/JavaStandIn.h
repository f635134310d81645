/*
 * Builds a Java-like object out of C++ callables and values. Adding a method wraps the callable in
 * a checker that compares the arguments with the callable's parameters, unpacks them and calls it.
 * The wrappers share one type whatever their parameters, so a single map holds them and Invoke
 * needs just a name and an argument list.
 */
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "sdk/bridge/JavaBridge.h"

namespace device {

// A Java object or class, put together from named methods and fields.
class JavaStandIn : public JavaObject {
 public:
  explicit JavaStandIn(std::string className) : className_(std::move(className)) {}

  // The callable's parameters are the method's; a call with any others throws.
  template <class Callable>
  void AddMethod(const std::string& name, Callable callable) {
    // std::function deduces the signature from the callable, so a generic lambda does not compile
    // here. Adding a name again replaces the earlier method.
    methods_[name] = Checked(std::function(std::move(callable)));
  }
  void AddField(const std::string& name, JavaValue value) { fields_[name] = std::move(value); }

  JavaValue Invoke(const std::string& method, const JavaArguments& args) override;
  JavaValue Field(const std::string& name) override;

 private:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  struct WrongArguments {};

  template <class Result, class... Params>
  static Method Checked(std::function<Result(Params...)> method) {
    return [method](const JavaArguments& args) {
      // The count is checked first because Apply indexes args by parameter position.
      if (args.size() != sizeof...(Params)) throw WrongArguments();
      return Apply(method, args, std::index_sequence_for<Params...>());
    };
  }

  template <class Result, class... Params, size_t... I>
  static JavaValue Apply(const std::function<Result(Params...)>& method, const JavaArguments& args,
                         std::index_sequence<I...>) {
    // Types must match exactly, with no conversion: a const std::string& parameter needs a
    // std::string, and an int does not pass for a float.
    if (!(std::holds_alternative<std::decay_t<Params>>(args[I]) && ...)) throw WrongArguments();
    if constexpr (std::is_void_v<Result>) {
      method(std::get<std::decay_t<Params>>(args[I])...);
      return {};
    } else {
      return method(std::get<std::decay_t<Params>>(args[I])...);
    }
  }

  std::string className_;
  std::map<std::string, Method> methods_;
  std::map<std::string, JavaValue> fields_;
};

}  // namespace device
