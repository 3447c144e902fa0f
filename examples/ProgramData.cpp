/*
 * Builds a project folder from program data by copying the common tree first, then the standard
 * site template.
 */
#include "ProgramData.h"

#include "FileSystem.h"

namespace programdata {

bool makeProjectFolder(const std::filesystem::path& data, const std::filesystem::path& project) {
    // Because of the short-circuit, the template is copied only when the common copy succeeded.
    return platform::copyTree((data / "Data/Common").c_str(), project.c_str()) &&
           platform::copyTree((data / "Data/SiteTemplates/Standard").c_str(), project.c_str());
}

} // namespace programdata
