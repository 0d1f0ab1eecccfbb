/*
 * Runs one nickname attempt: the button stays off until text arrives, a click locks the panel
 * while the server decides, and errText unlocks it with the typed nick kept.
 */
#include "menu/hub/CreateAccount.h"

#include "core/link/SocketIOComponent.h"
#include "menu/hub/LoginController.h"

void CreateAccount::onEnable() {
  if (_wait) _wait->setActive(false);
  if (_errorNick) _errorNick->gameObject().setActive(false);
  // No change event means insertText does not run here, so the button has to be switched off by
  // hand below.
  if (_edtNick) _edtNick->setTextWithoutNotify("");
  if (_btnCreate) _btnCreate->interactable = false;
}

void CreateAccount::insertText(const std::string& text) {
  _btnCreate->interactable = !text.empty();
  _errorNick->gameObject().setActive(false);
}

void CreateAccount::onCreateClick() {
  _wait->setActive(true);
  _errorNick->gameObject().setActive(false);
  _btnCreate->interactable = false;
  json::Value payload = json::Value::object().add("nick", _edtNick->text()).add("dekor", _wardrobe->getDekorString());
  _loginController->_socket->Emit("insertPlayerInfo", payload);
}

void CreateAccount::errText(const std::string& text) {
  _errorNick->gameObject().setActive(true);
  if (_errorNick->text) _errorNick->text->setText(text);
  _wait->setActive(false);
  _btnCreate->interactable = true;
}
