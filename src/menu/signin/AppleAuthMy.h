#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"
#include "json/json.h"
#include "services/sign_in.h"

// The Sign in with Apple driver: a quick login first, then the full login asking for the name and
// the e-mail; one record to the sign-in screen per request. The authorization code is never
// written to the log.
class AppleAuthMy : public engine::Component {
 public:
  using Callback = std::function<void(const json::Value& record)>;

  // Success: {result 0, email, fullName, identityToken}; failure: {result 1, authorizationErrorCode}.
  void login(Callback callback);
  void succesLogin(const services::AppleCredential& credential);
  // Whether the service object was made (the device supports Sign in with Apple).
  bool hasService() const { return static_cast<bool>(service_); }

  static std::shared_ptr<services::AppleSignIn> provider();
  static void setProvider(std::shared_ptr<services::AppleSignIn> provider);

 protected:
  void start() override;
  void update() override;

 private:
  void fail(const services::AppleError& error);

  std::shared_ptr<services::AppleSignIn> service_;
  Callback _callback;
  static inline std::shared_ptr<services::AppleSignIn> provider_;
};
