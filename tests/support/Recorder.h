#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace testing_support {

/// A component that writes each lifecycle call it gets into a shared journal as "label:Call".
class Recorder : public engine::Component {
public:
    Recorder(std::string label, std::vector<std::string>* journal) : label(std::move(label)), journal(journal) {}

    std::string label;
    std::vector<std::string>* journal;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) {
        if (journal) journal->push_back(label + ":" + call);
    }
};

}  // namespace testing_support
