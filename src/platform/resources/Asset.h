#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Orvane::Platform {

// Data that lives in the resource registry for the whole run (text, sprites, clips). Assets have identity: code
// compares the very object, never a copy.
class Asset : public Object {
public:
    explicit Asset(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

private:
    // Assets belong to the registry; scene destruction does not apply to them.
    void RequestDestroy() override {}
    std::string _name;
};

}  // namespace Orvane::Platform
