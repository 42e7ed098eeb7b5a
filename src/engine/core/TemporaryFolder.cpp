/*
 * Makes a uniquely named folder and removes it on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "pellomar-XXXXXX") {
    // Writes the real name over the X's, so `m_Path` is valid from here on.
    if (!mkdtemp(m_Path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the failure instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace engine
