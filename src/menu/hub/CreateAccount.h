#pragma once

#include <string>

#include "decor/IWardrobe.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "menu/common/Error.h"

class LoginController;

// The nickname panel of a first sign-in: sends the nick as typed with the room's decor object
// ("insertPlayerInfo"); the sign-in screen handles the reply.
class CreateAccount : public engine::Component {
 public:
  engine::Handle<LoginController> _loginController;
  engine::Handle<IWardrobe> _wardrobe;
  engine::Handle<engine::InputField> _edtNick;
  engine::Handle<Error> _errorNick;
  engine::Handle<engine::Button> _btnCreate;
  engine::Handle<engine::GameObject> _wait;

  // Bound to the input's change: the button is usable exactly when the text is not empty.
  void insertText(const std::string& text);
  void onCreateClick();
  // The server refused the nick: the reason on the error line, the button usable again.
  void errText(const std::string& text);

 protected:
  void onEnable() override;
};
