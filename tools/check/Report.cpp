/*
 * Merges equal faults: the first place makes the line, and further places only raise its count.
 */
#include "check/Report.h"

#include "engine/core/text/Format.h"

namespace Check {

void Report::Add(const std::string& place, const std::string& fault)
{
    const auto [entry, isNew] = m_Faults.try_emplace(fault, place.empty() ? fault : place + ": " + fault);
    entry->second.places.insert(place);
    // Map nodes stay put when others are inserted, so the pointer holds.
    if (isNew)
        m_Order.push_back(&entry->second);
}

std::vector<std::string> Report::Lines() const
{
    std::vector<std::string> lines;
    for (const Fault* fault : m_Order) {
        // Three distinct places give "(and in 2 more)".
        const std::size_t others = fault->places.size() - 1;
        lines.push_back(fault->firstLine + (others > 0 ? Engine::Format(" (and in {0} more)", others) : ""));
    }
    return lines;
}

} // namespace Check
