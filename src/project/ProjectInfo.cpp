/*
 * Compares project details field by field: texts byte for byte, the reel count exactly, the frame
 * rate through FpsSetting's tolerant equality, and the dates through CalendarDate's own equality.
 */
#include "project/ProjectInfo.h"

namespace vellumar
{
bool ProjectInfo::operator== (const ProjectInfo& other) const noexcept
{
    return projectName == other.projectName
        && projectType == other.projectType
        && director == other.director
        && composer == other.composer
        && fps == other.fps
        && reels == other.reels
        && startDate == other.startDate
        && deadline == other.deadline;
}
} // namespace vellumar
