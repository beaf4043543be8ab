// A text from the server made safe for a terminal: it is cut into its lines, whatever breaks them (CR,
// CRLF or LF), so that no part overwrites another, and control characters (an escape sequence, a bell) are
// left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of the text; empty lines are kept, but a break at the end starts none, and "" has none.
std::vector<std::string> TextLines(std::string_view Text);
