#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "services/sign_in.h"

// The Google sign-in driver: one request to the provider, one answer (the ID token or none) to the
// sign-in screen. Neither the token nor the server authorization code is ever written to the log.
class GoogleAuthMy : public engine::Component {
 public:
  using Callback = std::function<void(std::optional<std::string> token)>;

  // Initialises the provider with the web client id setting.
  void ManualInit();
  void SignInServerAuth(Callback callback, bool isSielent);
  void SignOut();

  // The provider every driver uses: the desktop one until another is installed (tests, phones).
  static services::GoogleSignIn& provider();
  static void setProvider(std::shared_ptr<services::GoogleSignIn> provider);

 private:
  static inline std::shared_ptr<services::GoogleSignIn> provider_;
};
