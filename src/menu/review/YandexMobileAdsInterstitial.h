#pragma once

#include "engine/component.h"

// The place where an interstitial advertisement would be shown on the return from a match. No
// advertisement service is called: the operations do nothing beyond their log lines, and nothing
// subscribes the handlers.
class YandexMobileAdsInterstitial : public engine::Component {
 public:
  YandexMobileAdsInterstitial();

  void SetupLoader();
  void RequestInterstitial();
  void ShowInterstitial();
  void DestroyInterstitial();

  void HandleAdLoaded();
  void HandleAdFailedToLoad();
  void HandleAdDismissed();
  void HandleAdFailedToShow();
};
