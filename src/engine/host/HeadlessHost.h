#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

// The host without a window. Its calendar runs with the frames, so a run can be repeated exactly.
class HeadlessHost : public Host {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  using Host::Host;

  int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
  bool IsNetworkReachable() const override { return !settings.offline; }
  void Vibrate() override { ++vibrations; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  void BeginTextInput(const Rect&, TypedKind kind) override { keyboard = kind; }
  void EndTextInput() override { keyboard.reset(); }

  int64_t startUnixSeconds = 1772357400;  // 2026-03-01 09:30 UTC.
  int utcOffsetSeconds = 0;
  int vibrations = 0;
  std::vector<std::string> openedUrls;
  std::optional<TypedKind> keyboard;  // The one a phone would show now.

 private:
  std::string clipboard_;
};
