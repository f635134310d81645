#pragma once

#include <string>

// Which app this is, and on which device. Main thread only.
namespace W_SDK::Tools {

// Each is asked once in a run, and is empty off Android.
std::string GetAppVersion();
std::string GetAppVersionCode();

// An anonymous id of 32 hexadecimal digits, kept in the preferences and in two files. A new one is
// made when the preference is lost or the files contradict it.
std::string GetDeviceID();
// Token id: the MD5 of the device id, and the user's key in the cloud save.
std::string GetTkID();

}  // namespace W_SDK::Tools
