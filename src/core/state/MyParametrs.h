#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"
#include "json/json.h"

class SocketIOComponent;
class Player;
class YandexMobileAdsInterstitial;

// Process-wide state of the client: the signed-in player's profile as the server sent it, the
// server link, the match being handed over and a few run-long flags. Main thread only.
struct MyParametrs {
  static inline const std::string DEFAULT = "";
  // The isGameMaster value that means "no premium status".
  static inline const std::string NOGM = "0";

  static inline std::string nick;
  // Unset until the first sign-in.
  static inline std::optional<std::string> isGameMaster;
  static inline bool isIAdmin = false;
  static inline int mmr = 0;
  static inline int money = 0;
  static inline int diamond = 0;
  static inline int boxTournament = 0;
  // Slash lists: bought roles, decor (one member per copy) and smiles.
  static inline std::string rolesBuy;
  static inline std::string dekorBuy;
  static inline std::string smileBuy;
  // The profile's friend records, as received; changed in place by the friend handlers.
  static inline json::Value friends;
  static inline int mafiaWin = 0;
  static inline int mafiaLoose = 0;
  static inline int mirnieWin = 0;
  static inline int mirnieLoose = 0;
  static inline int howManyEducationGameShouldBe = 3;
  static inline bool isMakeAllTutorials = false;
  // Server name of the elected main role; none until the news bring one.
  static inline std::optional<std::string> mainRole;
  static inline std::string iVoteForMainRole;
  static inline bool iMayChooseMyVote = false;
  static inline json::Value newSeasonData;
  static inline json::Value tournamentData;
  static inline int tournamentTime = 0;
  static inline json::Value tournamentGameShouldPlay;
  static inline bool isMadeReview = false;
  static inline bool isShouldShowReviewWindow = false;
  // Hides known roles of living citizens; for this run only, never stored.
  static inline bool isStreamerModeOn = false;
  // The server link, published after a successful sign-in.
  static inline engine::Handle<SocketIOComponent> socket;
  // Room of the match being started, and the local player of the current match.
  static inline json::Value roomFromServer;
  static inline std::shared_ptr<Player> myPlayer;
  static inline engine::Handle<YandexMobileAdsInterstitial> yandexMobileAdsInterstitial;

  // Drops the match hand-over state before returning to the menu.
  static void resetGameParams() {
    roomFromServer = json::Value();
    myPlayer.reset();
  }
};
