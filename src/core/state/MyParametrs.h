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
//
// Every changeable field lives once in Fields, with its initial value; MyParametrs::nick and the
// others name those fields, so resetAll (assigning a fresh Fields) cannot miss one. A new field goes
// into Fields and gets its name below.
struct MyParametrs {
  struct Fields {
    std::string nick;
    // Unset until the first sign-in.
    std::optional<std::string> isGameMaster;
    bool isIAdmin = false;
    int mmr = 0;
    int money = 0;
    int diamond = 0;
    int boxTournament = 0;
    // Slash lists: bought roles, decor (one member per copy) and smiles.
    std::string rolesBuy;
    std::string dekorBuy;
    std::string smileBuy;
    // The profile's friend records, as received; changed in place by the friend handlers.
    json::Value friends;
    int mafiaWin = 0;
    int mafiaLoose = 0;
    int mirnieWin = 0;
    int mirnieLoose = 0;
    int howManyEducationGameShouldBe = 3;
    bool isMakeAllTutorials = false;
    // Server name of the elected main role; none until the news bring one.
    std::optional<std::string> mainRole;
    std::string iVoteForMainRole;
    bool iMayChooseMyVote = false;
    json::Value newSeasonData;
    json::Value tournamentData;
    int tournamentTime = 0;
    json::Value tournamentGameShouldPlay;
    bool isMadeReview = false;
    bool isShouldShowReviewWindow = false;
    // Hides known roles of living citizens; for this run only, never stored.
    bool isStreamerModeOn = false;
    // The server link, published after a successful sign-in.
    engine::Handle<SocketIOComponent> socket;
    // Room of the match being started, and the local player of the current match.
    json::Value roomFromServer;
    std::shared_ptr<Player> myPlayer;
    engine::Handle<YandexMobileAdsInterstitial> yandexMobileAdsInterstitial;
  };

  static inline const std::string DEFAULT = "";
  // The isGameMaster value that means "no premium status".
  static inline const std::string NOGM = "0";

  // The one instance of every field (defined below the class).
  static Fields fields;

  static inline std::string& nick = fields.nick;
  static inline std::optional<std::string>& isGameMaster = fields.isGameMaster;
  static inline bool& isIAdmin = fields.isIAdmin;
  static inline int& mmr = fields.mmr;
  static inline int& money = fields.money;
  static inline int& diamond = fields.diamond;
  static inline int& boxTournament = fields.boxTournament;
  static inline std::string& rolesBuy = fields.rolesBuy;
  static inline std::string& dekorBuy = fields.dekorBuy;
  static inline std::string& smileBuy = fields.smileBuy;
  static inline json::Value& friends = fields.friends;
  static inline int& mafiaWin = fields.mafiaWin;
  static inline int& mafiaLoose = fields.mafiaLoose;
  static inline int& mirnieWin = fields.mirnieWin;
  static inline int& mirnieLoose = fields.mirnieLoose;
  static inline int& howManyEducationGameShouldBe = fields.howManyEducationGameShouldBe;
  static inline bool& isMakeAllTutorials = fields.isMakeAllTutorials;
  static inline std::optional<std::string>& mainRole = fields.mainRole;
  static inline std::string& iVoteForMainRole = fields.iVoteForMainRole;
  static inline bool& iMayChooseMyVote = fields.iMayChooseMyVote;
  static inline json::Value& newSeasonData = fields.newSeasonData;
  static inline json::Value& tournamentData = fields.tournamentData;
  static inline int& tournamentTime = fields.tournamentTime;
  static inline json::Value& tournamentGameShouldPlay = fields.tournamentGameShouldPlay;
  static inline bool& isMadeReview = fields.isMadeReview;
  static inline bool& isShouldShowReviewWindow = fields.isShouldShowReviewWindow;
  static inline bool& isStreamerModeOn = fields.isStreamerModeOn;
  static inline engine::Handle<SocketIOComponent>& socket = fields.socket;
  static inline json::Value& roomFromServer = fields.roomFromServer;
  static inline std::shared_ptr<Player>& myPlayer = fields.myPlayer;
  static inline engine::Handle<YandexMobileAdsInterstitial>& yandexMobileAdsInterstitial =
      fields.yandexMobileAdsInterstitial;

  // Drops the match hand-over state before returning to the menu.
  static void resetGameParams() {
    roomFromServer = json::Value();
    myPlayer.reset();
  }

  // Every field back to its initial value, as at process start (log-out, tests).
  static void resetAll() { fields = Fields(); }
};

inline MyParametrs::Fields MyParametrs::fields;
