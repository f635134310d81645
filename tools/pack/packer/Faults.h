#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

// What is wrong with the sources. A fault in a shared scene is met many times but listed once.
class Faults {
 public:
  // `fault` reads "file:line: problem".
  void Add(const std::string& fault) {
    if (!std::ranges::count(all_, fault)) all_.push_back(fault);
  }
  void Add(const std::string& file, int line, const std::string& problem) {
    Add(fmt::format("{}:{}: {}", file, line, problem));
  }
  const std::vector<std::string>& All() const { return all_; }

 private:
  std::vector<std::string> all_;
};
