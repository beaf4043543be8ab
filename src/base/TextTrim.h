// Trimming as the table's text routines do it.
#pragma once

#include <string_view>

// Removes leading and trailing characters at or below the space (controls and blanks).
std::string_view Trim(std::string_view Text);
// Removes leading and trailing spaces and tabs only (the profile-file rule).
std::string_view TrimBlanks(std::string_view Text);
