/*
 * Supplies fake advert networks and a fixture that plugs them into a controller. A test registers
 * fakes with an AdCtr, asks it for adverts and reads from Shown() which fake was called for what.
 * All fakes of a test write to one string, so the order across networks is kept.
 */
#pragma once

#include <deque>

#include "sdk/ads/routing/AdCtr.h"
#include "sdk/time/GetServerTime.h"
#include "tests/support/PhoneTest.h"

// An adapter that has every kind of advert, and writes what it is asked to show into `shown`.
struct FakeNetwork : W_SDK::IAdInterface {
  using ADTYPE = W_SDK::ADTYPE;

  FakeNetwork(ADTYPE key, std::string& record) : name(NameOf(key)), shown(record) {}

  bool IsBannerReady(ADTYPE) override { return isReady; }
  bool IsCubeReady(ADTYPE) override { return isReady; }
  bool IsExpressFeedReady(ADTYPE) override { return isReady; }
  bool IsInterAdReady(ADTYPE) override { return isReady; }
  bool IsRewardAdReady(ADTYPE) override { return isReady; }
  bool IsFullScreenVideoAdReady() override { return hasFullScreenVideo; }
  void ShowBannerAd(ADTYPE) override { Note("banner"); }
  void ShowClueAd(ADTYPE) override { Note("square"); }
  void ShowExpressFeedAd(ADTYPE) override { Note("feed"); }
  void ShowInterstitialAd(ADTYPE) override { Note("interstitial"); }
  void ShowRewardAd(ADTYPE) override { Note("video"); }
  void ShowFullScreenVideoAd() override { Note("full-screen"); }
  void HideBannerAd() override { Note("no-banner"); }
  void OnExitGame() override { Note("exit"); }

  // Entries are parted by single spaces, so two calls read "A_GDT:video A_Admob:video".
  void Note(const std::string& what) { shown += (shown.empty() ? "" : " ") + name + ":" + what; }

  std::string name;
  std::string& shown;
  bool isReady = true;
  bool hasFullScreenVideo = false;
};

class FakeNetworksTest : public PhoneTest {
 protected:
  void SetUp() override { RestartIn(SystemLanguage::English); }

  void RestartIn(SystemLanguage language) {
    settings.language = language;
    RestartPhone();
    W_SDK::GetServerTime::DataStandardTime();
  }

  // The controller receives the record, while the fake stays with the fixture and is only pointed
  // to. The returned reference lets a test change `isReady` later.
  FakeNetwork& Register(W_SDK::AdCtr& controller, W_SDK::ADTYPE key) {
    auto record = W_SDK::AdBase::CreateObj<W_SDK::AdBase>(key);
    record->m_IAd = &networks_.emplace_back(key, shown_);
    controller.RegisterAd(std::move(record));
    return networks_.back();
  }
  // What the networks have shown since the last call.
  std::string Shown() { return std::exchange(shown_, {}); }

 private:
  std::string shown_;
  // A deque keeps its elements in place when it grows at the end. In a vector, a second Register
  // could leave the records and the returned references dangling.
  std::deque<FakeNetwork> networks_;
};
