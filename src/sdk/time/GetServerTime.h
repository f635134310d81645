#pragma once

#include <cstdint>

namespace W_SDK {

// The game's clock in Unix seconds. It starts from the device's, and changes to the network's once
// two independent sources agree. TimeTools.h reads it. Main thread only.
class GetServerTime {
 public:
  // Starts the service; later calls do nothing. The sources are asked once the network is
  // reachable.
  static void DataStandardTime();

  // The base time: the device's at the start, then the agreed one. 0 until the service starts.
  static int64_t NTPServerTime();
  // Real seconds since the base time was true.
  static double SecondsSinceBase();
  // Whether two sources have agreed. The base no longer changes then.
  static bool IsGetServerTime();
  // The time zone for local dates: whole hours, in seconds.
  static int UTC_Offset();
  static bool HaveNetWork();

  static constexpr char kUtcOffsetKey[] = "utcOffset";

 private:
  friend class ServerTimeUtil;

  static void SetGetTime(int64_t serverTime);

  static constexpr int CST_Offset = 8 * 3600;  // China Standard Time.
};

}  // namespace W_SDK
