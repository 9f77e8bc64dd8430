/*
 * An interface for putting text on the clipboard, with no call to read it back.
 */
#pragma once

#include <string>

namespace carousel {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void SetText(const std::string& text) = 0;
};

} // namespace carousel
