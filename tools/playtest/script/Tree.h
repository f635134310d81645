#pragma once

#include <string>

// The nodes that show on the screen and those above them, one to a line, indented by depth:
//   question  40,180 640x120  "Wake the owl"
// The rectangle is its top left corner and its size, in a screenshot's pixels.
std::string DescribeVisibleNodes();
