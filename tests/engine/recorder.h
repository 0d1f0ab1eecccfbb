#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

// A component that writes "<label>.<hook>" into a shared journal for every hook it receives.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const char* hook) { journal_.push_back(label_ + "." + hook); }

  std::vector<std::string>& journal_;
  std::string label_;
};
