/*
 * Writes log lines at construction, on a loaded advertisement and on teardown; a dismissed
 * advertisement and one that failed to show both end in DestroyInterstitial, while a failed load
 * changes nothing and leaves no trace.
 */
#include "menu/review/YandexMobileAdsInterstitial.h"

#include "core/files/MyDebug.h"

YandexMobileAdsInterstitial::YandexMobileAdsInterstitial() { MyDebug::Log("StartYandexAdvertising"); }

void YandexMobileAdsInterstitial::SetupLoader() {}

void YandexMobileAdsInterstitial::RequestInterstitial() {}

void YandexMobileAdsInterstitial::ShowInterstitial() {}

void YandexMobileAdsInterstitial::DestroyInterstitial() { MyDebug::Log("DestroyInterstitial"); }

void YandexMobileAdsInterstitial::HandleAdLoaded() { MyDebug::Log("YANDEX ADVERT LOADED !!!!"); }

void YandexMobileAdsInterstitial::HandleAdFailedToLoad() {}

void YandexMobileAdsInterstitial::HandleAdDismissed() { DestroyInterstitial(); }

void YandexMobileAdsInterstitial::HandleAdFailedToShow() { DestroyInterstitial(); }
