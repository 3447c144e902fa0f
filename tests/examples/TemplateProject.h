#pragma once

// A project folder as "New" makes one from the standard template: the
// program's common data and the template's files, copied from the data
// folder these tests are built with.

#include "FileSystem.h"

#include <filesystem>
#include <string>

inline bool copyTemplateProject(const std::filesystem::path& folder) {
    return platform::copyTree((std::string(TOLVANE_DATA_DIR) + "/Data/Common").c_str(), folder.c_str()) &&
           platform::copyTree((std::string(TOLVANE_DATA_DIR) + "/Data/SiteTemplates/Standard").c_str(),
                              folder.c_str());
}
