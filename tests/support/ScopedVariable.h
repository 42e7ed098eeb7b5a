#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Sets an environment variable, such as TZ, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_Name(name) {
        if (const char* before = std::getenv(name))
            m_Before = before;
        setenv(name, value.c_str(), 1);
        tzset();
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        m_Before ? setenv(m_Name, m_Before->c_str(), 1) : unsetenv(m_Name);
        tzset();
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Before;
};
