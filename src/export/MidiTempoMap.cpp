/*
 * Validates a cue's musical structure and turns it into a one-track Standard MIDI File.
 * validateMusicalStructureForMidi must pass before buildTrack runs, because the track builder
 * dereferences the structure and casts each segment length to 32 bits, relying on the checked
 * total. Each segment's events sit at that segment's start. The finished bytes go through
 * writeFileSafely, with failure messages chosen here.
 */
#include "export/MidiTempoMap.h"

#include "calculator/SafeWriteResult.h"
#include "export/MidiEventBytes.h"
#include "export/MidiMarkerNames.h"

#include <cmath>

namespace vellumar
{
namespace
{
OperationResult invalid (const char* message)
{
    return { ResultCode::invalidData, message };
}

bool isPowerOfTwo (std::int32_t value) noexcept
{
    return value > 0 && (value & (value - 1)) == 0;
}

MidiBytes buildTrack (const Cue& cue, const DragToDawPreferences& preferences)
{
    const auto markers = buildMidiMarkerNames (cue);
    MidiBytes track;
    // Validation keeps the sum of all lengths within maxMidiDeltaTicks, so no
    // pending delta below can exceed it.
    std::uint32_t pendingDelta = 0;
    int index = 0;

    for (const auto& segment : cue.musicalStructure->segments)
    {
        // The cast stays in range because validation bounded the sum of all lengths.
        const auto length = static_cast<std::uint32_t> (segmentLengthTicks (segment));
        bool wroteEvent = false;

        // Only a segment's first event carries the ticks since the previous event; the segment's
        // other events follow at delta 0.
        const auto nextDelta = [&]
        {
            const auto delta = wroteEvent ? 0u : pendingDelta;
            wroteEvent = true;
            return delta;
        };

        if (preferences.exportTempoMap)
            appendTempoEvent (track, nextDelta(), segment.bpm);

        if (preferences.exportMeterMap)
            appendTimeSignatureEvent (track, nextDelta(), segment.meterNumerator, segment.meterDenominator);

        // markers holds one text per structure segment, so the index stays in range.
        if (preferences.exportMarkers)
            appendMarkerEvent (track, nextDelta(), markers[index]);

        // A segment without events passes its ticks on to the next event. With only markers on,
        // segments of 1920 and 960 ticks give markers at deltas 0 and 1920 and an end of track at
        // 960. With every export off, the end of track alone carries 2880.
        pendingDelta = wroteEvent ? length : pendingDelta + length;
        ++index;
    }

    appendEndOfTrackEvent (track, pendingDelta);
    return track;
}

MidiBytes buildFile (const MidiBytes& track)
{
    MidiBytes file;
    // The 22 bytes are the 14-byte header chunk plus the 8-byte track chunk header.
    file.reserve (track.size() + 22);
    appendAsciiText (file, "MThd");
    // The header chunk's data length, followed by the format, the track count and the
    // ticks-per-quarter-note division.
    appendBigEndian32 (file, 6);
    appendBigEndian16 (file, 0); // format 0
    appendBigEndian16 (file, 1); // one track
    appendBigEndian16 (file, static_cast<std::uint16_t> (midiTicksPerQuarterNote));
    appendAsciiText (file, "MTrk");
    appendBigEndian32 (file, static_cast<std::uint32_t> (track.size()));
    file.insert (file.end(), track.begin(), track.end());
    return file;
}
} // namespace

double segmentLengthTicks (const MusicalStructureSegment& segment)
{
    double quarterNotes = 0.0;

    // totalBeats is taken as quarter notes, so 32 beats give 15,360 ticks. Without beats, 2
    // seconds at 120 BPM give 4 quarter notes, or 1,920 ticks.
    if (std::isfinite (segment.totalBeats) && segment.totalBeats > 0.0)
        quarterNotes = segment.totalBeats;
    else if (segment.durationSeconds > 0.0 && segment.bpm > 0.0)
        quarterNotes = segment.durationSeconds * segment.bpm / 60.0;

    const double ticks = std::round (quarterNotes * midiTicksPerQuarterNote);
    // A NaN result becomes 0, but an infinite one stays infinite.
    return std::isnan (ticks) || ticks < 0.0 ? 0.0 : ticks;
}

OperationResult validateMusicalStructureForMidi (const Cue& cue)
{
    if (! cue.hasMusicalStructure())
        return invalid ("This cue does not contain Calculator-generated musical structure.");

    // The total is a double, so lengths past any MIDI limit, infinite ones included, reach the
    // final check. That check is written as a negated comparison, so it also rejects a NaN total.
    double totalTicks = 0.0;

    for (const auto& segment : cue.musicalStructure->segments)
    {
        if (! std::isfinite (segment.bpm) || segment.bpm <= 0.0)
            return invalid ("A musical segment contains an invalid BPM value.");

        if (segment.meterNumerator <= 0)
            return invalid ("A musical segment contains an invalid meter numerator.");

        if (! isPowerOfTwo (segment.meterDenominator))
            return invalid ("A musical segment contains an invalid meter denominator.");

        totalTicks += segmentLengthTicks (segment);
    }

    // With no events written, the end of the track lies after every segment,
    // so the whole length must fit in one delta.
    if (! (totalTicks <= static_cast<double> (maxMidiDeltaTicks)))
        return invalid ("The musical structure is too long for a MIDI file.");

    return {};
}

OperationResult exportMidiTempoMap (const Cue& cue, const juce::File& destination,
                                    const DragToDawPreferences& preferences)
{
    if (auto validation = validateMusicalStructureForMidi (cue); ! validation.isOk())
        return validation;

    const auto bytes = buildFile (buildTrack (cue, preferences));

    // Without an existing file there is nothing to replace, only a new file
    // that could not be made or put in place.
    const char* const cannotMake = destination.existsAsFile() ? "The existing MIDI file could not be replaced."
                                                              : "The MIDI file could not be created.";
    // Every failure to make or replace the file shares one message. The existence check runs
    // before writing, so it describes the destination as it was before the export.
    const SafeWriteMessages messages { .noPath = "No destination file was selected.",
                                       .protectedTarget = cannotMake,
                                       .cannotCreate = cannotMake,
                                       .writeFailed = "The MIDI file could not be written.",
                                       .replaceFailed = cannotMake };

    return toOperationResult (writeFileSafely (destination, bytes.data(), bytes.size()), destination, messages);
}
} // namespace vellumar
