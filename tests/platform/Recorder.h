#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace Orvane::Testing {

// Lines "name.Hook" in the order the hooks ran. FixedUpdate lines only when asked for: how many fixed steps fall
// into a frame depends on the time accumulated before it.
struct Journal {
    std::vector<std::string> lines;
    bool recordFixedUpdate = false;

    // Returns the lines written so far and starts afresh.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    // Only the lines of one hook, e.g. every "x.Update".
    std::vector<std::string> Of(std::string_view hook) const {
        std::vector<std::string> result;
        for (const std::string& line : lines)
            if (line.size() > hook.size() && line.ends_with(hook) && line[line.size() - hook.size() - 1] == '.')
                result.push_back(line);
        return result;
    }
};

// A component that writes every lifecycle hook to a journal and then runs `action`, so a test can make any hook do
// something (destroy, deactivate, instantiate...). Copies (Instantiate) write to the same journal.
class Recorder : public Platform::Component {
public:
    Recorder(Journal* journal, std::string name, int order = 0)
        : _journal(journal), _name(std::move(name)), _order(order) {}

    std::function<void(Recorder& self, std::string_view hook)> action;

    const std::string& name() const { return _name; }
    int ExecutionOrder() const override { return _order; }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (_journal->recordFixedUpdate) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view hook) {
        _journal->lines.push_back(_name + "." + std::string(hook));
        if (action) action(*this, hook);
    }

    Journal* _journal;
    std::string _name;
    int _order;
};

}  // namespace Orvane::Testing
