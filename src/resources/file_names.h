#pragma once

#include <string>

// The text after the last "/". The first character is never taken for one, so "/a.png" is its own file name.
std::string fileNameOf(const std::string& path);
