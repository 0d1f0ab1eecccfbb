/*
 * Runs an Apple login in two stages and turns each outcome into a JSON record for the stored
 * callback. start decides whether a service exists, update drives it, and login tries the quick
 * way before the full one. Both stages end in succesLogin or fail, where the record is built.
 */
#include "menu/signin/AppleAuthMy.h"

#include <utility>

#include "core/files/MyDebug.h"

std::shared_ptr<services::AppleSignIn> AppleAuthMy::provider() {
  if (!provider_) provider_ = std::make_shared<services::DesktopAppleSignIn>();
  return provider_;
}

// Takes effect for drivers that start afterwards, as start keeps its own pointer. A null provider
// makes the next provider() call create the desktop one.
void AppleAuthMy::setProvider(std::shared_ptr<services::AppleSignIn> provider) { provider_ = std::move(provider); }

void AppleAuthMy::start() {
  std::shared_ptr<services::AppleSignIn> candidate = provider();
  // On an unsupported device service_ stays empty, which login and update test.
  if (candidate->isSupported()) service_ = std::move(candidate);
}

void AppleAuthMy::update() {
  if (service_) service_->update();
}

void AppleAuthMy::login(Callback callback) {
  _callback = callback;
  if (!service_) {
    // No Sign in with Apple on this device: the request is answered at once as not handled.
    services::AppleError error;
    error.code = services::AppleErrorCode::NotHandled;
    fail(error);
    return;
  }
  // The answer may come after this component is gone; the handle then yields null and the answer
  // is dropped.
  engine::Handle<AppleAuthMy> self(this);
  services::AppleLoginCallbacks quick;
  quick.success = [self](const services::AppleCredential& credential) {
    if (AppleAuthMy* driver = self.get()) driver->succesLogin(credential);
  };
  // A failed quick login is not reported to the caller: it leads to the full login, whose failure
  // is the one that is.
  quick.failure = [self, callback](const services::AppleError&) {
    AppleAuthMy* driver = self.get();
    if (!driver || !driver->service_) return;
    driver->_callback = callback;
    services::AppleLoginCallbacks full;
    full.success = [self](const services::AppleCredential& credential) {
      if (AppleAuthMy* d = self.get()) d->succesLogin(credential);
    };
    full.failure = [self](const services::AppleError& error) {
      if (AppleAuthMy* d = self.get()) d->fail(error);
    };
    driver->service_->loginWithAppleId(true, true, std::move(full));
  };
  service_->quickLogin(std::move(quick));
}

void AppleAuthMy::succesLogin(const services::AppleCredential& credential) {
  MyDebug::Log("IOS login succes");
  if (!credential.isAppleIdCredential) {
    // A saved password is no Apple ID credential; the sign-in screen still gets its answer.
    services::AppleError error;
    error.code = services::AppleErrorCode::InvalidResponse;
    fail(error);
    return;
  }
  // The key identityToken carries the authorization code, and a missing name becomes an empty
  // string, so the record has the same fields after each success.
  json::Value record = json::Value::object()
                           .add("result", 0)
                           .add("email", credential.email)
                           .add("fullName", credential.fullName.value_or(""))
                           .add("identityToken", credential.authorizationCode);
  if (_callback) _callback(record);
}

// The details go to the log; the caller receives result 1 and the name of the error code.
void AppleAuthMy::fail(const services::AppleError& error) {
  MyDebug::Log(std::string("Apple login error - ") + services::appleErrorName(error.code) + " domain - " +
               error.domain + " description - " + error.localizedDescription + " reason - " + error.failureReason +
               " recovery options - " + error.recoveryOptions + " suggestion - " + error.recoverySuggestion);
  json::Value record =
      json::Value::object().add("result", 1).add("authorizationErrorCode", services::appleErrorName(error.code));
  if (_callback) _callback(record);
}
