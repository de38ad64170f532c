/*
 * Turns the hooks a component receives into text entries, so a test can compare one vector with
 * the exact order in which hooks ran across several components.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

// A component that writes each hook it receives into a shared journal as "<label>:<hook>".
class Recorder : public engine::Behaviour<Recorder> {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal_, std::string label_)
      : journal(journal_), label(std::move(label_)) {}

  // Not owned, and must outlive the component, because a hook during teardown still writes here.
  // While it is null, Note does nothing.
  std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  bool throwInUpdate = false;

  void Note(const std::string& what) const {
    if (journal) journal->push_back(label + ":" + what);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so the journal still shows the update that threw.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDestroy() override { Note("OnDestroy"); }
};
