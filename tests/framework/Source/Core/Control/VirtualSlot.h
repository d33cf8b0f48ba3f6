// The slot of a virtual operation in its class's table of virtual functions,
// read from a pointer to the member: the Itanium C++ ABI keeps the slot's byte
// offset in it (plus 1 on x86, with the low bit of the adjustment set on Arm),
// so tests can check the order in which a class appends its operations.
#ifndef VIRTUALSLOT_H
#define VIRTUALSLOT_H

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace controltest
{

// The slot number, or -1 when the member is not virtual.
template <typename Member>
long VirtualSlot(Member pfnMember)
{
    struct Representation
    {
        std::intptr_t iPointer;
        std::intptr_t iAdjustment;
    } kRep;
    static_assert(sizeof(Member) == sizeof(Representation), "a pointer to a member function is two words");
    std::memcpy(&kRep, &pfnMember, sizeof(kRep));
#if defined(__arm__) || defined(__aarch64__)
    if ((kRep.iAdjustment & 1) == 0)
    {
        return -1;
    }
    return static_cast<long>(kRep.iPointer / static_cast<std::intptr_t>(sizeof(void*)));
#else
    if ((kRep.iPointer & 1) == 0)
    {
        return -1;
    }
    return static_cast<long>((kRep.iPointer - 1) / static_cast<std::intptr_t>(sizeof(void*)));
#endif
}

// Named slots, in the order a class is to append them.
typedef std::vector<std::pair<std::string, long>> NamedSlots;

// The first pair of neighbours whose slots do not rise, as "a before b", or
// an empty string when every slot is virtual and follows the one before it.
inline std::string SlotOrderProblem(const NamedSlots& akSlots)
{
    for (size_t i = 0; i < akSlots.size(); ++i)
    {
        if (akSlots[i].second < 0)
        {
            return akSlots[i].first + " is not virtual";
        }
        if ((i > 0) && (akSlots[i].second <= akSlots[i - 1].second))
        {
            return akSlots[i].first + " (slot " + std::to_string(akSlots[i].second) + ") comes before " +
                   akSlots[i - 1].first + " (slot " + std::to_string(akSlots[i - 1].second) + ")";
        }
    }
    return std::string();
}

} // namespace controltest

#endif
