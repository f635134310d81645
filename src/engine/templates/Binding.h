#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/templates/Fields.h"

class Component;

// The methods of one component that a scene may bind to events, by name.
class MethodList {
 public:
  // Makes the call. `argument` is what the scene wrote in brackets, or null; `sender` is the node
  // whose event it is, which a method that takes a Node* gets unless the scene names another.
  using Binder = std::function<std::function<void()>(const FieldSource* argument, Node* sender)>;
  enum class Takes { Nothing, Node, Value };
  struct Method {
    std::string_view name;
    Takes takes;
    Binder bind;
  };

  template <class Self, class Class, class Result>
  void Add(std::string_view name, Self* self, Result (Class::*method)()) {
    methods_.push_back({name, Takes::Nothing, [=](const FieldSource*, Node*) {
                          return std::function<void()>([=] { (self->*method)(); });
                        }});
  }

  template <class Self, class Class, class Result, class Arg>
  void Add(std::string_view name, Self* self, Result (Class::*method)(Arg)) {
    constexpr bool kTakesNode = std::is_same_v<Arg, Node*>;
    methods_.push_back(
        {name, kTakesNode ? Takes::Node : Takes::Value,
         [=](const FieldSource* argument, [[maybe_unused]] Node* sender) {
           std::conditional_t<kTakesNode, Ref<std::remove_pointer_t<Arg>>, std::remove_cvref_t<Arg>>
               value{};
           if constexpr (kTakesNode) value = sender;
           if (argument) ReadField(*argument, value);
           return std::function<void()>([=] { (self->*method)(value); });
         }});
  }

  const std::vector<Method>& All() const { return methods_; }

 private:
  std::vector<Method> methods_;
};

// What one component offers to scenes. Each class in its ancestry adds its share, base first.
struct SceneBindings {
  std::vector<std::function<void(FieldList&)>> fields;
  std::vector<std::function<void(MethodList&)>> methods;

  FieldList AllFields() const;
  MethodList AllMethods() const;

  // A member that does its work by being initialised.
  struct Share {
    Share(SceneBindings& all, std::function<void(FieldList&)> add);
    Share(std::function<void(MethodList&)> add, SceneBindings& all);
  };
};

// In a component: the members that a scene may set, on top of those of its base classes.
// A scene that gives the component a single value sets the first of them.
#define SCENE_FIELDS(...)                                                                 \
  [[no_unique_address]] SceneBindings::Share sceneFields_ {                               \
    this->sceneBindings, [this](FieldList& list) { list.Add(#__VA_ARGS__, __VA_ARGS__); } \
  }

// In a component: the methods that a scene may call. Each takes nothing, a Node*, or one value of a
// field type, and is not overloaded.
#define SCENE_METHODS(...)                                                                    \
  [[no_unique_address]] SceneBindings::Share sceneMethods_ {                                  \
    [this](MethodList& list) { SCENE_RESCAN(SCENE_METHOD(__VA_ARGS__)) }, this->sceneBindings \
  }

// The preprocessor has no loop, so the list is walked by rescanning: up to 21 names.
#define SCENE_METHOD(name, ...)                                        \
  list.Add(#name, this, &std::remove_pointer_t<decltype(this)>::name); \
  __VA_OPT__(SCENE_METHOD_AGAIN SCENE_PARENS(__VA_ARGS__))
#define SCENE_METHOD_AGAIN() SCENE_METHOD
#define SCENE_PARENS ()
#define SCENE_RESCAN(...) SCENE_RESCAN4(SCENE_RESCAN4(SCENE_RESCAN4(SCENE_RESCAN4(__VA_ARGS__))))
#define SCENE_RESCAN4(...) SCENE_RESCAN1(SCENE_RESCAN1(SCENE_RESCAN1(SCENE_RESCAN1(__VA_ARGS__))))
#define SCENE_RESCAN1(...) __VA_ARGS__

// The components that scenes can name.
namespace ComponentRegistry {

using Factory = Component* (*)();
bool Add(std::string_view name, Factory create, FieldSource::LinkType type);
// Null for an unknown name.
Factory Find(std::string_view name);
std::vector<std::string_view> Names();
// Whether the component is of the type of that name, or derives from it.
bool IsA(Component* component, std::string_view name);
// The field that a single value sets: the first of the type's own, or else of its nearest base
// class that has any. Empty if there is none.
std::string_view FirstField(std::string_view name);

}  // namespace ComponentRegistry

// In the component's source file.
#define REGISTER_COMPONENT(Type)                                                 \
  [[maybe_unused]] static const bool kRegistered##Type = ComponentRegistry::Add( \
      #Type, []() -> Component* { return new Type; }, LinkTo<Type>())
