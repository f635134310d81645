#pragma once

#include <memory>

template <auto Release>
struct ReleaseWith {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

// Owns an object of a C library, which the function `Release` frees.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;
