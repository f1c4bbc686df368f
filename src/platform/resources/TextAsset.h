/*
 * Holds one resource's text, set at construction and from then on handed out only as a const
 * reference.
 */
#pragma once

#include "platform/resources/Asset.h"

namespace Orvane::Platform {

class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Orvane::Platform
