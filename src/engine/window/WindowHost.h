#pragma once

#include "engine/host/Host.h"

class SdlWindow;
class StandInPhone;

// The host with a window: the real clock, network and clipboard.
class WindowHost final : public Host {
 public:
  // The window and the phone must outlive it.
  WindowHost(HostSettings settings, const SdlWindow& window, StandInPhone& phone)
      : Host(std::move(settings)), window_(window), phone_(phone) {}

  int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds() const override;
  bool IsNetworkReachable() const override;
  void Vibrate() override;
  void OpenUrl(const std::string& url) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void BeginTextInput(const Rect& field, TypedKind kind) override;
  void EndTextInput() override;

 private:
  const SdlWindow& window_;
  StandInPhone& phone_;
};
