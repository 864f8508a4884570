#include "ProjectFixtures.h"

#include "common/DocumentText.h"
#include "common/JsonHelpers.h"
#include "common/JsonReader.h"
#include "common/JsonText.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectJson.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vellumar
{
namespace
{
// Mutates a valid project file in many ways, byte by byte and value by value,
// with a fixed seed. Loading must never crash or hang, every refusal must say
// why, and every project that loads must save and load back equal. The JSON
// reader's own count of the nesting must be the depth of what it returns.
class ProjectFileFuzzer
{
public:
    explicit ProjectFileFuzzer (std::uint32_t seed) : random (seed) {}

    std::string mutate (const std::string& text)
    {
        if (pick (3) == 0)
            return mutateValues (text);

        auto result = text;
        const auto rounds = 1 + pick (3);
        for (size_t i = 0; i < rounds && ! result.empty(); ++i)
            mutateBytes (result);
        return result;
    }

private:
    size_t pick (size_t count) { return std::uniform_int_distribution<size_t> (0, count - 1) (random); }

    const char* token()
    {
        static const char* tokens[] = { "null", "1e999", "-1e999", "-1", "0", "2.5", "1.0", "2147483648",
                                        "99999999999999999999", "true", "false", "{}", "[]", "\"\"", "\"   \"",
                                        "\"x\"", "\"2024-02-30\"", "\"2024-03-02\"", "\"\\u0000\"", "\"\\ud800\"",
                                        "\"\\u00e9\\n\"", "[[[[[[", "]]]", "{\"a\":", ",", ":", "\"",
                                        "'x'", "'\"'", "'\\''", "'", "'[{'", "\"'\"", "-", "[-]", "-'",
                                        "-z999999999999999999", "\"\\ud83c\\udfb5\"", "\"\xed\xa0\xbc\"" };
        return tokens[pick (std::size (tokens))];
    }

    // Single-quoted strings (no JSON, but once read by the framework's
    // parser) holding quotes, escapes, digits or a deep run of brackets, then
    // nesting (sometimes far past the limit) with another such string at the
    // bottom, closed or not.
    std::string quotedThenNested()
    {
        static const size_t depths[] = { 1, 10, 500, 511, 512, 513, 5000, 60000 };
        const auto depth = depths[pick (std::size (depths))];

        const auto quoted = [this, depth] {
            static const char* insides[] = { "\"", "\\'", "\\\"", "]", "{\"a\": ", "12345678901234567890", "" };
            const auto inside = pick (4) == 0 ? std::string (depth, '[') : std::string (insides[pick (std::size (insides))]);
            return "'" + inside + "'";
        };

        const bool inArrays = pick (2) == 0;
        auto text = quoted() + ", ";
        for (size_t i = 0; i < depth; ++i)
            text += inArrays ? "[" : "{\"k\": [";
        if (pick (2) == 0)
            text += quoted();
        if (pick (3) != 0)
            for (size_t i = 0; i < depth; ++i)
                text += inArrays ? "]" : "]}";
        return text;
    }

    void mutateBytes (std::string& text)
    {
        static const char alphabet[] = "{}[]\"',:\\ 0123456789eE.-+tfnu\x80\xc3\xa9\xff\x01\t\n";
        const auto at = pick (text.size());

        switch (pick (7))
        {
            case 6:
            {
                // Into an array, where a string may stand.
                const auto bracket = text.find ('[', at);
                if (bracket != std::string::npos)
                    text.insert (bracket + 1, quotedThenNested());
                break;
            }
            case 0: text[at] = alphabet[pick (sizeof (alphabet) - 1)]; break;
            case 1: text.erase (at, 1 + pick (24)); break;
            case 2: text.insert (at, text.substr (pick (text.size()), 1 + pick (64))); break;
            case 3: text.insert (at, token()); break;
            case 4: text.resize (at); break;
            default:
            {
                // Replace the value after a random key with another token.
                const auto colon = text.find (": ", at);
                if (colon == std::string::npos)
                    break;
                const auto end = text.find_first_of (",}]", colon + 2);
                text.replace (colon + 2, end == std::string::npos ? std::string::npos : end - colon - 2, token());
                break;
            }
        }
    }

    juce::var randomValue()
    {
        switch (pick (10))
        {
            case 0: return {};
            case 1: return (int) std::uniform_int_distribution<int> (-3, 3) (random);
            case 2: return std::uniform_real_distribution<double> (-1.0e7, 1.0e7) (random);
            case 3: return pick (2) == 0;
            case 4: return makeJsonObject();
            case 5: return juce::Array<juce::var> { 1, "a" };
            case 6: return juce::String::fromUTF8 ("Ünïcødé \"q\" \\ \n ✓");
            case 7: return "  ";
            case 8: return "2024-03-0" + juce::String (1 + (int) pick (9));
            default: return (juce::int64) 1 << 40;
        }
    }

    // Every object and array below the root, so that one can be changed.
    static void collectContainers (const juce::var& value, juce::Array<juce::var>& found)
    {
        if (auto* array = value.getArray())
        {
            found.add (value);
            for (const auto& element : *array)
                collectContainers (element, found);
        }
        else if (auto* object = value.getDynamicObject())
        {
            found.add (value);
            for (const auto& property : object->getProperties())
                collectContainers (property.value, found);
        }
    }

    std::string mutateValues (const std::string& text)
    {
        const auto document = juce::JSON::parse (juce::String::fromUTF8 (text.c_str()));
        juce::Array<juce::var> containers;
        collectContainers (document, containers);
        if (containers.isEmpty())
            return text;

        for (size_t round = 0, rounds = 1 + pick (2); round < rounds; ++round)
        {
            const auto& container = containers.getReference ((int) pick ((size_t) containers.size()));
            if (auto* object = container.getDynamicObject())
            {
                auto& properties = object->getProperties();
                if (properties.isEmpty())
                    continue;
                const auto name = properties.getName ((int) pick ((size_t) properties.size()));
                if (pick (4) == 0)
                    object->removeProperty (name);
                else
                    object->setProperty (name, randomValue());
            }
            else if (auto* array = container.getArray())
            {
                if (array->isEmpty() || pick (4) == 0)
                    array->add (randomValue());
                else if (pick (3) == 0)
                    array->remove ((int) pick ((size_t) array->size()));
                else
                    array->set ((int) pick ((size_t) array->size()), randomValue());
            }
        }
        return toJsonText (document, JsonLayout::singleLine).toStdString();
    }

    std::mt19937 random;
};

// The nesting of a value: 0 for a scalar, 1 for an object or array of scalars.
int depthOf (const juce::var& value)
{
    int deepest = 0;
    if (auto* array = value.getArray())
        for (const auto& element : *array)
            deepest = std::max (deepest, depthOf (element));
    else if (auto* object = value.getDynamicObject())
        for (const auto& property : object->getProperties())
            deepest = std::max (deepest, depthOf (property.value));
    else
        return 0;
    return deepest + 1;
}

TEST (ProjectFileFuzz, MutatedFilesNeverCrashAndValidLoadsRoundTrip)
{
    // A fixed count from a fixed seed: every run tries the same texts.
    constexpr int cases = 6000;

    const test::TemporaryFolder folder { "fuzz" };
    const auto loadTarget = folder.getChildFile ("mutated.vellumar");
    const auto saveTarget = folder.getChildFile ("saved.vellumar");

    const auto base = projectToJsonText (test::makeFullProject()).toStdString();
    ProjectFileFuzzer fuzzer (0x5eed1234u);

    int validLoads = 0;
    for (int n = 1; n <= cases; ++n)
    {
        const auto mutated = fuzzer.mutate (base);

        juce::var document;
        const auto report = readJson (mutated, document);
        if (report.succeeded())
            ASSERT_EQ (report.deepestNesting, depthOf (document)) << mutated;
        ASSERT_LE (report.deepestNesting, maxJsonNestingDepth) << mutated;

        // Decoded as a file load decodes it; bytes that are not UTF-8 text go
        // no further there.
        juce::MemoryInputStream bytes (mutated.data(), mutated.size(), false);
        const auto text = readDocumentText (bytes, maxJsonTextBytes);
        ProjectData loaded;
        std::vector<std::string> messages;
        const bool ok = text.error == DocumentTextError::none && parseProjectJson (text.text, loaded, messages);

        if (! ok)
        {
            ASSERT_TRUE (text.error != DocumentTextError::none || ! messages.empty()) << mutated;
            // Every few refusals also go through the file store.
            if (n % 8 == 0)
            {
                ASSERT_TRUE (loadTarget.replaceWithData (mutated.data(), mutated.size()));
                const auto fromFile = loadProjectFile (loadTarget);
                ASSERT_FALSE (fromFile.result.isOk()) << mutated;
                ASSERT_FALSE (fromFile.result.message.empty());
                ASSERT_FALSE (fromFile.result.details.empty());
            }
            continue;
        }

        ++validLoads;
        const auto saved = saveProjectFile (loaded, saveTarget);
        ASSERT_TRUE (saved.isOk()) << saved.message << " " << (saved.details.empty() ? "" : saved.details[0])
                                   << "\n" << mutated;
        const auto reloaded = loadProjectFile (saveTarget);
        ASSERT_TRUE (reloaded.result.isOk()) << mutated;
        ASSERT_TRUE (test::projectsEqual (loaded, reloaded.project)) << mutated;
    }

    RecordProperty ("validLoads", validLoads);

    // A mix that never reached the round trip, or never a refusal, would
    // prove little.
    EXPECT_GT (validLoads, 50);
    EXPECT_GT (cases - validLoads, 50);
}
} // namespace
} // namespace vellumar
