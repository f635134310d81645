#pragma once

// Asks all the NTP servers at once, in pass after pass, until the time is agreed.
namespace W_SDK::NTPTimeClient {

void GetTimeAsync();

}  // namespace W_SDK::NTPTimeClient
