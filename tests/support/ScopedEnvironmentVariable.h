#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vellumar::test
{
// Sets (or, given null, removes) an environment variable for the scope and
// puts back what was there. On Windows an empty value removes it too.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (std::string variableName, const char* value) : name (std::move (variableName))
    {
        if (const auto* old = std::getenv (name.c_str()))
            previous = old;

        set (value);
    }

    ~ScopedEnvironmentVariable() { set (previous.has_value() ? previous->c_str() : nullptr); }

    ScopedEnvironmentVariable (const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator= (const ScopedEnvironmentVariable&) = delete;

private:
    void set (const char* value) const
    {
       #ifdef _WIN32
        ::_putenv_s (name.c_str(), value == nullptr ? "" : value);
       #else
        if (value == nullptr)
            ::unsetenv (name.c_str());
        else
            ::setenv (name.c_str(), value, 1);
       #endif
    }

    std::string name;
    std::optional<std::string> previous;
};
} // namespace vellumar::test
