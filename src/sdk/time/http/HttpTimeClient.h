#pragma once

namespace W_SDK {

// Asks the HTTP time services one at a time, round and round, until the time is agreed.
class HttpTimeClient {
 public:
  static void GetHttpTimeAsync();

 private:
  static void RequestHttpTime();
};

}  // namespace W_SDK
