/*
 * Answers sign-in requests without a real provider: the desktop classes call back before the call
 * returns, while the scripted ones hold the callback until a test releases it. Google answers go
 * out one at a time through answer(), oldest first. Apple outcomes are picked when the login is
 * called and delivered together by update(). An empty callback is skipped.
 */
#include "services/sign_in.h"

#include <utility>

namespace services {

void DesktopGoogleSignIn::signIn(const GoogleSignInRequest&, GoogleSignInCallback callback) {
  if (callback) callback(std::nullopt);
}

void ScriptedGoogleSignIn::signIn(const GoogleSignInRequest& request, GoogleSignInCallback callback) {
  requests.push_back(request);
  pending_.push_back(std::move(callback));
}

bool ScriptedGoogleSignIn::answer(std::optional<std::string> idToken) {
  if (pending_.empty()) return false;
  // The callback leaves the queue before it runs, so it may call signIn() again: pending() no
  // longer counts this request, and the new one goes behind those still waiting.
  GoogleSignInCallback callback = std::move(pending_.front());
  pending_.pop_front();
  if (callback) callback(std::move(idToken));
  return true;
}

const char* appleErrorName(AppleErrorCode code) {
  switch (code) {
    case AppleErrorCode::Unknown: return "Unknown";
    case AppleErrorCode::Canceled: return "Canceled";
    case AppleErrorCode::InvalidResponse: return "InvalidResponse";
    case AppleErrorCode::NotHandled: return "NotHandled";
    case AppleErrorCode::Failed: return "Failed";
  }
  return "Unknown";
}

namespace {
AppleError notHandled() {
  AppleError error;
  error.code = AppleErrorCode::NotHandled;
  error.domain = "desktop";
  error.localizedDescription = "Sign in with Apple is not available on this device";
  return error;
}
}  // namespace

void DesktopAppleSignIn::quickLogin(AppleLoginCallbacks callbacks) {
  if (callbacks.failure) callbacks.failure(notHandled());
}

void DesktopAppleSignIn::loginWithAppleId(bool, bool, AppleLoginCallbacks callbacks) {
  if (callbacks.failure) callbacks.failure(notHandled());
}

void ScriptedAppleSignIn::quickLogin(AppleLoginCallbacks callbacks) {
  ++quickLogins;
  queue(quickOutcomes, std::move(callbacks));
}

void ScriptedAppleSignIn::loginWithAppleId(bool askFullName, bool askEmail, AppleLoginCallbacks callbacks) {
  ++fullLogins;
  lastAskedFullName = askFullName;
  lastAskedEmail = askEmail;
  queue(fullOutcomes, std::move(callbacks));
}

void ScriptedAppleSignIn::queue(std::deque<Outcome>& outcomes, AppleLoginCallbacks callbacks) {
  Outcome outcome;
  if (outcomes.empty()) {
    // A login with nothing scripted still gets an answer: the credential stays empty, so update()
    // reports a failure with code Failed.
    outcome.error.code = AppleErrorCode::Failed;
  } else {
    outcome = std::move(outcomes.front());
    outcomes.pop_front();
  }
  due_.push_back([outcome = std::move(outcome), callbacks = std::move(callbacks)] {
    if (outcome.credential) {
      if (callbacks.success) callbacks.success(*outcome.credential);
    } else if (callbacks.failure) {
      callbacks.failure(outcome.error);
    }
  });
}

void ScriptedAppleSignIn::update() {
  // Taken out first because an answer may start another login, which appends to due_. That would
  // invalidate a loop running over due_ itself; this way the new answer waits for the next
  // update().
  auto due = std::move(due_);
  due_.clear();
  for (auto& answer : due) answer();
}

}  // namespace services
