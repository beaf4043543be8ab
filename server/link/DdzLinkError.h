// A broken link: a body or message that cannot be read, a frame the link cannot carry, a link that is gone.
#pragma once

#include <stdexcept>

class EDdzLinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
