#pragma once

#include "sdk/ads/contract/AdTable.h"

// Routing of the adverts that share the screen with the game. Each is shown by the network asked
// for, or failing that by a ready one picked at random.
namespace W_SDK::AdBanner {

// The banner along the bottom. BannerShow tries that one network.
AdReadiness IsBannerReady(const AdTable& table, ADTYPE type);
bool BannerShow(const AdTable& table, ADTYPE type);
void ShowBannerAd(const AdTable& table, ADTYPE type);
void HideBannerAd(const AdTable& table);

// The square in the middle.
AdReadiness IsCubeBannerReady(const AdTable& table, ADTYPE type);
bool CubeBannerShow(const AdTable& table, ADTYPE type);
void ShowCubeBannerAd(const AdTable& table, ADTYPE type);
void HideCubeBannerAd(const AdTable& table);

// The native feed advert.
AdReadiness IsExpressFeedReady(const AdTable& table, ADTYPE type);
bool ExpressFeedShow(const AdTable& table, ADTYPE type);
void ShowExpressFeedAd(const AdTable& table, ADTYPE type);
void HideExpressFeedAd(const AdTable& table);

// Appends the table's keys that `list` lacks.
void AddAdTypeToList(const AdTable& table, std::vector<ADTYPE>& list);

}  // namespace W_SDK::AdBanner
