// Splitting a comma text into items: items are separated by commas and by any character from 1 to 32 (a
// blank, for example); an item in double quotes keeps such characters ("" inside stands for one quote);
// an empty item between two commas, or after a final comma, is an empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCommaText(std::string_view Text);
