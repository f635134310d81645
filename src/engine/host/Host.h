#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"

enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  LinuxPlayer,
  OSXPlayer,
  WindowsPlayer,
  WebGLPlayer,
  Editor
};

enum class SystemLanguage {
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  Vietnamese,
  Thai,
  Arabic,
  Indonesian,
  Unknown
};

// What stays the same for a whole run.
struct HostSettings {
  std::string dataDir;         // The persistent data folder.
  std::string resourceDir;     // The tree that `pack` builds.
  Vec2 screenSize{720, 1280};  // Screen pixels. A window may show them at any size.
  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage language = SystemLanguage::English;
  std::string deviceModel = "Sideways desktop";
  uint32_t seed = 1;
  bool offline = false;    // Flight mode.
  bool developer = false;  // Resources under "Developer/" stand in for those of the same path.
  bool sound = false;      // Whether to open an audio device.
};

// Everything that the engine takes from the world outside, apart from input, which a host feeds
// to it (see InputFeed.h). The window is one host; the other has no window and is deterministic.
// What a text field takes, and so which keyboard a phone offers for it.
enum class TypedKind { Number, SignedNumber, Words };

class Host {
 public:
  explicit Host(HostSettings hostSettings) : settings(std::move(hostSettings)) {}
  virtual ~Host() = default;

  // The host of the running engine.
  static Host& Current();

  // The calendar: milliseconds since 1970 UTC, and how far local time is ahead of it.
  virtual int64_t UnixMilliseconds() const = 0;
  virtual int UtcOffsetSeconds() const = 0;
  // False in flight mode and without a route. Nothing may be sent then.
  virtual bool IsNetworkReachable() const = 0;

  virtual void Vibrate() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // A text field at `field` (screen pixels) has the focus, or none has any longer. A phone shows
  // the keyboard that suits what is typed in it then.
  virtual void BeginTextInput(const Rect& field, TypedKind kind) = 0;
  virtual void EndTextInput() = 0;

  const HostSettings settings;
};
