/*
 * Sets the interface of start-up data; a concrete class must define every function except the
 * destructor, which is virtual.
 */
#pragma once

#include <string>

// Data that is read at start-up.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual void Init(const std::string& args) = 0;
  virtual void OnLoadFailAndNew() = 0;
  virtual void AfterLoaded() = 0;
  virtual void AfterAllLoaded() = 0;
  virtual std::string GetDeviceID() const = 0;
  virtual std::string GetUnionID() const = 0;
  virtual std::string GetTkID() const = 0;
};
