#pragma once

// The two sign-in providers of the phones: Google sign-in and Sign in with Apple. Each is an
// interface, a desktop implementation (this build has neither provider: Google answers "not signed
// in", Apple is not supported) and a scriptable double for tests. Answers come through callbacks;
// a provider may answer later, from its own pump, never from another thread.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

// ---- Google sign-in ----

struct GoogleSignInRequest {
  bool silent = false;            // no dialog of the provider's own
  bool requestServerAuth = true;  // ask for the server authorization code
  bool forceRefreshToken = false;
  std::vector<std::string> scopes;  // extra scopes; none are asked for
};

// The provider's answer: the user's ID token when signed in, nothing when not.
using GoogleSignInCallback = std::function<void(std::optional<std::string> idToken)>;

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  virtual void initialize(const std::string& webClientId) = 0;
  virtual void signIn(const GoogleSignInRequest& request, GoogleSignInCallback callback) = 0;
  virtual void signOut() = 0;
};

// Desktop: no provider; every sign-in answers at once with no token.
class DesktopGoogleSignIn final : public GoogleSignIn {
 public:
  void initialize(const std::string&) override {}
  void signIn(const GoogleSignInRequest&, GoogleSignInCallback callback) override;
  void signOut() override {}
};

// Test double: records the requests and holds each answer until the test gives it.
class ScriptedGoogleSignIn final : public GoogleSignIn {
 public:
  void initialize(const std::string& webClientId) override { initializedWith.push_back(webClientId); }
  void signIn(const GoogleSignInRequest& request, GoogleSignInCallback callback) override;
  void signOut() override { ++signOuts; }

  // Answers the oldest pending request; false when none is pending.
  bool answer(std::optional<std::string> idToken);
  std::size_t pending() const { return pending_.size(); }

  std::vector<std::string> initializedWith;
  std::vector<GoogleSignInRequest> requests;
  int signOuts = 0;

 private:
  std::deque<GoogleSignInCallback> pending_;
};

// ---- Sign in with Apple ----

// The provider's error codes, by their names.
enum class AppleErrorCode { Unknown, Canceled, InvalidResponse, NotHandled, Failed };
const char* appleErrorName(AppleErrorCode code);

// What a successful login gives. A quick login may give a credential that is not an Apple ID
// credential (a saved password); only Apple ID credentials carry the fields below.
struct AppleCredential {
  bool isAppleIdCredential = true;
  std::string email;                    // only at the first sign-in of an account
  std::optional<std::string> fullName;  // joined name parts; none when the credential has no name
  std::string authorizationCode;        // UTF-8 text of the authorization code
};

struct AppleError {
  AppleErrorCode code = AppleErrorCode::Unknown;
  std::string domain, localizedDescription, failureReason, recoveryOptions, recoverySuggestion;
};

struct AppleLoginCallbacks {
  std::function<void(const AppleCredential&)> success;
  std::function<void(const AppleError&)> failure;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  // Whether the device offers Sign in with Apple at all.
  virtual bool isSupported() const = 0;
  // A credential the user already granted, without any dialog.
  virtual void quickLogin(AppleLoginCallbacks callbacks) = 0;
  // The full login, asking for the full name and the e-mail (no nonce, no state).
  virtual void loginWithAppleId(bool askFullName, bool askEmail, AppleLoginCallbacks callbacks) = 0;
  // Delivers the pending answers; called once per frame.
  virtual void update() = 0;
};

// Desktop: not supported; a login that is asked anyway fails with "NotHandled".
class DesktopAppleSignIn final : public AppleSignIn {
 public:
  bool isSupported() const override { return false; }
  void quickLogin(AppleLoginCallbacks callbacks) override;
  void loginWithAppleId(bool, bool, AppleLoginCallbacks callbacks) override;
  void update() override {}
};

// Test double: each login takes the next scripted outcome; answers wait for update().
class ScriptedAppleSignIn final : public AppleSignIn {
 public:
  struct Outcome {
    std::optional<AppleCredential> credential;  // success when there
    AppleError error;                           // failure otherwise
  };

  bool supported = true;
  std::deque<Outcome> quickOutcomes, fullOutcomes;
  int quickLogins = 0, fullLogins = 0;
  bool lastAskedFullName = false, lastAskedEmail = false;

  bool isSupported() const override { return supported; }
  void quickLogin(AppleLoginCallbacks callbacks) override;
  void loginWithAppleId(bool askFullName, bool askEmail, AppleLoginCallbacks callbacks) override;
  void update() override;

 private:
  void queue(std::deque<Outcome>& outcomes, AppleLoginCallbacks callbacks);
  std::vector<std::function<void()>> due_;
};

}  // namespace services
