#pragma once

// What the builders of the template's banner and of the demo share: the
// time their files carry, and a project folder laid out from the program
// data as a new project is laid out from the standard site template.

#include <ctime>
#include <filesystem>

namespace programdata {

// 1 December 2026, noon UTC: the dates of the demo and the pictures' time
// of the demo and the template, so that two runs give the same files.
constexpr std::time_t kFixedTime = 1796126400;

// Copies the common files, then the standard template's, into the project
// folder; false when a copy failed.
bool makeProjectFolder(const std::filesystem::path& data, const std::filesystem::path& project);

} // namespace programdata
