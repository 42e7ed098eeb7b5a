#pragma once

#include <string>

namespace engine {

/// A new, empty folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace engine
