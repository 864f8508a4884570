#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vellumar::test
{
// Sets (or, given null, removes) an environment variable for the scope and
// puts back what was there.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (std::string variableName, const char* value) : name (std::move (variableName))
    {
        if (const auto* old = std::getenv (name.c_str()))
            previous = old;

        if (value == nullptr)
            ::unsetenv (name.c_str());
        else
            ::setenv (name.c_str(), value, 1);
    }

    ~ScopedEnvironmentVariable()
    {
        if (previous.has_value())
            ::setenv (name.c_str(), previous->c_str(), 1);
        else
            ::unsetenv (name.c_str());
    }

    ScopedEnvironmentVariable (const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator= (const ScopedEnvironmentVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};
} // namespace vellumar::test
