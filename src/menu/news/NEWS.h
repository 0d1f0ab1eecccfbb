#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "match/widgets/IconRole.h"
#include "menu/news/INews.h"

class ELECTIONS;
class TabOfNews;

// The news panel of the menu: four news texts, the elected main role, the elections and the
// general chat of all players with its history.
class NEWS : public INews {
 public:
  struct Line {
    std::string nick;
    std::string message;
    std::string colorNick;
  };

  engine::Handle<ELECTIONS> _elections;
  engine::Handle<engine::Text> _txtNews_1;
  engine::Handle<engine::Text> _txtNews_2;
  engine::Handle<engine::Text> _txtNews_3;
  engine::Handle<engine::Text> _txtNews_4;
  engine::Handle<engine::GameObject> _mainRole;
  engine::Handle<engine::Text> _titleMainRole;
  engine::Handle<IconRole> _iconRole;
  engine::Handle<engine::Text> _roleName;
  engine::Handle<engine::Text> _roleDescription;
  engine::Handle<engine::ListView> contentForMessage;
  std::vector<Line> chatLines;
  engine::Handle<engine::InputField> _inputText;
  engine::Handle<engine::GameObject> _cantWrite;
  engine::Handle<SPRITES> sprites;
  engine::Handle<engine::GameObject> _newsPage;
  engine::Handle<TabOfNews> _tabNews;
  engine::Handle<TabOfNews> _tabElections;

  void newsCome(const std::string& news1, const std::string& news2, const std::string& news3, const std::string& news4,
                const std::string& mainRole, const json::Value& arCandidatesToVote) override;
  void addOldChat(const json::Value& arOldMessage) override;
  void newMessage(const std::string& nick, const std::string& message, const std::string& colorNick) override;
  void newMainRole(const std::string& mainRole) override;
  void updateCndidates(const json::Value& arCandidatesToVote) override;
  void sendMessage();
  // The tabs: the news page or the elections.
  void onNewsTabClick();
  void onElectionsTabClick();
  void onCloseClick();

  static NEWS& create(engine::GameObject& parent, SPRITES& sprites, AcceptMenuPanel& acceptPanel);

 protected:
  void onEnable() override;

 private:
  void mention(const std::string& nick);
  void updateChat();

  // The running updateChat: a new line starts it over, so a burst of lines runs one.
  engine::TaskHandle chatScroll_;
};
