/*
 * Cuts any fragment from the base and appends LoginID with the separator its query needs.
 */
#include "scores/TopListAddress.h"

std::string TopListAddress(std::string_view Base, std::int64_t LoginID) {
    Base = Base.substr(0, Base.find('#'));
    std::string Address(Base);
    // Example: "a?x=1" gives "a?x=1&LoginID=7", and "a?" gives "a?LoginID=7".
    if (Base.find('?') == std::string_view::npos)
        Address += '?';
    else if (!Base.ends_with('?') && !Base.ends_with('&'))
        Address += '&';
    return Address + "LoginID=" + std::to_string(LoginID);
}
