#pragma once

// Asks each NTP server on its own, more and more rarely, until the time is agreed.
namespace W_SDK::NTPTimeClient {

void GetTimeAsync();

}  // namespace W_SDK::NTPTimeClient
