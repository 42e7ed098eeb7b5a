#pragma once

#include <string>

/// These start engines of their own, so no studio may exist meanwhile. Each answers the number of faults.

/// Every page, each in a freshly launched game.
int DrawPageSheet(const std::string& folder);
int DrawIconSheet(const std::string& folder);
