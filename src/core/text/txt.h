#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of the table "TEXT_TABLE", one member per entry key, named as the key.
//
// The fields are read from the string tables all together the first time any of them is asked for,
// and keep that language for the rest of the run, so often-opened panels do not query the tables each
// time. The operations read their entry anew at every call and so follow the current language.
class txt {
 public:
  // Fields: end of match.
  static const std::string& endGameWinBest();
  static const std::string& endGameWinMiddle();
  static const std::string& endGameWinHard();
  static const std::string& endGameLooseBest();
  static const std::string& endGameLooseMiddle();
  static const std::string& endGameLooseHard();
  // Fields: tutorial hints.
  static const std::string& help_0();
  static const std::string& help_1();
  static const std::string& help_2();
  static const std::string& help_3();
  static const std::string& help_3_1();
  static const std::string& help_4();
  static const std::string& help_4_1();
  static const std::string& help_5();
  static const std::string& help_6();
  static const std::string& help_8();
  static const std::string& help_9();
  static const std::string& help_9_1();
  static const std::string& help_10();
  static const std::string& help_11();
  static const std::string& help_12();
  static const std::string& help_13();
  static const std::string& help_14();
  static const std::string& help_15();
  static const std::string& help_16();
  static const std::string& help_17();
  static const std::string& help_18();
  static const std::string& help_19();
  static const std::string& help_19_1();
  static const std::string& help_20();
  static const std::string& help_21();
  static const std::string& help_21_2();
  static const std::string& help_22();
  static const std::string& help_23();
  static const std::string& help_24();
  static const std::string& help_25();
  static const std::string& help_26();
  // Fields: match.
  static const std::string& chooseWho();
  static const std::string& resultOfAction();
  static const std::string& whoExecute();
  static const std::string& cit1();
  static const std::string& cit2();
  static const std::string& cit3();
  static const std::string& nobodyDie();
  static const std::string& town();
  static const std::string& waitPlayer();
  static const std::string& opponentChoose();
  static const std::string& opponentChooseBan();
  static const std::string& disconnect();
  static const std::string& chooseRole();
  static const std::string& banRole();
  static const std::string& nobodyExecute();
  static const std::string& executeCitizen();
  static const std::string& mirnie1();
  // Fields: role catalogue.
  static const std::string& descriptionMafiaKill();
  // Fields: sign-in.
  static const std::string& connectionDisconnect();
  static const std::string& cannotConnect();
  // Fields: menu.
  static const std::string& buyRole();
  static const std::string& buyPremium();
  static const std::string& player();
  static const std::string& inviteTOduel();
  static const std::string& mainRole();
  static const std::string& mainRoleNo();
  static const std::string& votes();
  static const std::string& acceptVote1();
  static const std::string& acceptVote2();
  static const std::string& playerVoteForRole();
  static const std::string& resetStat();
  static const std::string& stayStat();
  static const std::string& mafia();
  static const std::string& mirnie();
  static const std::string& mafiaWin();
  static const std::string& mirnieWin();
  // Fields: wardrobe.
  static const std::string& buyDekor();
  static const std::string& position();

  // Operations: match and menu.
  static std::string nobodyDieAtNight();
  static std::string dieAtAtNight();
  static std::string dieAtAtNight2();
  static std::string executeQuextion();
  static std::string night();
  static std::string day();
  static std::string notAllRoleSelect();
  // Operations: roles.
  static std::string name_BodyGuard();
  static std::string dedcription_BodyGuard();
  static std::string textOfAction_BodyGuard();
  static std::string name_Detective();
  static std::string dedcription_Detective();
  static std::string textOfAction_Detective();
  static std::string name_Doctor();
  static std::string dedcription_Doctor();
  static std::string textOfAction_Doctor();
  static std::string name_Don();
  static std::string dedcription_Don();
  static std::string name_Informant();
  static std::string dedcription_Informant();
  static std::string name_Journalist();
  static std::string dedcription_Journalist();
  static std::string textOfAction_Journalist();
  static std::string textOfAction_Journalist2();
  static std::string name_Lawyer();
  static std::string dedcription_Lawyer();
  static std::string textOfAction_Lawyer();
  static std::string textOfAction_MafiaKill();
  static std::string name_Miner();
  static std::string dedcription_Miner();
  static std::string textOfAction_Miner();
  static std::string name_Mirnie();
  static std::string dedcription_Mirnie();
  static std::string name_Putana();
  static std::string dedcription_Putana();
  static std::string textOfAction_Putana();
  static std::string name_Sherif();
  static std::string dedcription_Sherif();
  static std::string textOfAction_Sherif();
  static std::string name_Spy();
  static std::string dedcription_Spy();
  static std::string textOfAction_Spy();
  static std::string name_TwoFace();
  static std::string dedcription_TwoFace();
  static std::string textOfAction_TwoFace();
  static std::string name_Vor();
  static std::string dedcription_Vor();
  static std::string textOfAction_Vor();
  static std::string name_Witness();
  static std::string dedcription_Witness();
  static std::string textOfAction_Witness();

  // Entry keys of the fields and of the operations, in declaration order.
  static const std::vector<std::string_view>& fieldKeys();
  static const std::vector<std::string_view>& operationKeys();
  // Forgets the fields read so far, so that the next read fetches them again. For tests, which run
  // many cases in one process.
  static void resetForTests();
};
