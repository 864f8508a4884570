/*
 * Makes a cue id from "cue-" and lower-cased UUID text. Draws repeat until no cue of the model has
 * that id, and each draw is checked with a linear scan over the cues.
 */
#include "project/UniqueCueId.h"

#include "project/ProjectModel.h"

#include <algorithm>

namespace vellumar
{
std::string makeUniqueCueId (const ProjectModel& model)
{
    return makeUniqueCueId (model, [] { return juce::Uuid().toString(); });
}

std::string makeUniqueCueId (const ProjectModel& model, const std::function<juce::String()>& drawUuid)
{
    const auto& cues = model.data.cues;

    for (;;)
    {
        // Lower-cased so that the same UUID always gives the same id whatever case the draw
        // returns.
        const auto id = "cue-" + drawUuid().toLowerCase().toStdString();
        const auto taken = std::any_of (cues.begin(), cues.end(), [&id] (const Cue& cue) { return cue.id.text() == id; });

        if (! taken)
            return id;
    }
}
} // namespace vellumar
