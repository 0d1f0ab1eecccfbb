/*
 * Passes sign-in, sign-out and initialisation to one provider shared by all drivers, and hands the
 * resulting token, or nothing, to the caller's callback. ManualInit acts on the provider installed
 * at that moment, so setProvider belongs before it.
 */
#include "menu/signin/GoogleAuthMy.h"

#include <utility>

#include "core/files/MyDebug.h"
#include "core/state/AppSettings.h"
#include "engine/engine.h"

services::GoogleSignIn& GoogleAuthMy::provider() {
  if (!provider_) provider_ = std::make_shared<services::DesktopGoogleSignIn>();
  return *provider_;
}

// Installing null brings back the desktop provider at the next use.
void GoogleAuthMy::setProvider(std::shared_ptr<services::GoogleSignIn> provider) { provider_ = std::move(provider); }

void GoogleAuthMy::ManualInit() {
  provider().initialize(AppSettings::get().text("googleWebClientId"));
  MyDebug::Log("Google Login Initialized");
}

void GoogleAuthMy::SignInServerAuth(Callback callback, bool isSielent) {
  services::GoogleSignInRequest request;
  request.silent = isSielent;
  request.requestServerAuth = true;
  request.forceRefreshToken = false;
  engine::Handle<GoogleAuthMy> self(this);
  provider().signIn(request, [self, callback = std::move(callback)](std::optional<std::string> idToken) {
    // Logs whether a token came, before the token is moved into the callback.
    MyDebug::Log(std::string("logInCallBack loggedIn- ") + (idToken ? "True" : "False"));
    if (idToken) {
      if (callback) callback(std::move(idToken));
      MyDebug::Log("Google Login Success> ");
    } else {
      if (callback) callback(std::nullopt);
      MyDebug::Log("Google Login Failed - ");
    }
  });
}

void GoogleAuthMy::SignOut() {
  provider().signOut();
  MyDebug::Log("Logout Done");
}
