#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// Anything that a Ref can point to, or that can own a listener.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  // Empties every Ref to this object.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// A handle that reads as empty once its target is gone. It owns nothing. Keep a Ref across frames;
// a plain pointer is good until the end of the frame, when destroyed objects are freed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Pointer()) {}

  T* Pointer() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return Pointer(); }
  // Throws when empty, which ends the running callback and is logged.
  T* operator->() const {
    T* target = Pointer();
    if (!target) ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// As a scene field, a link that may be left empty; a plain Ref may not.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};
