// Appends elements read from a stream to an array when the file gives their
// number first. An array grows by one whole copy per element, so appending a
// file's count one by one costs the square of the count; the filler instead
// makes room for all of them in one step.
#ifndef GUISTREAMARRAYFILLER_H
#define GUISTREAMARRAYFILLER_H

#include "GUIException.h"
#include "GUIStreamReader.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

template <typename T>
class CGUIStreamArrayFiller
{
public:
    // uiCount, read under pcCountTag, is checked against the bytes the active
    // reader's file still holds (CGUIStreamReader::CheckCount: each element
    // takes at least one of them). Then room for that many elements is made
    // after the array's present ones, each set to a default value; throws
    // CGUIException when the memory cannot be had.
    CGUIStreamArrayFiller(Vok_TArray<T>& rkArray, Vok_UInt uiCount, const char* pcCountTag)
        : m_rkArray(rkArray), m_uiUsed(rkArray.GetQuantity())
    {
        CGUIStreamReader::GetInstance().CheckCount(uiCount, pcCountTag);
        if (uiCount == 0)
        {
            return;
        }
        if ((uiCount > 0xFFFFFFFFu - m_uiUsed) || !m_rkArray.SetQuantity(m_uiUsed + uiCount, true))
        {
            throw CGUIException();
        }
        for (Vok_UInt i = m_uiUsed; i < m_rkArray.GetQuantity(); ++i)
        {
            m_rkArray[i] = T();
        }
    }

    // Cuts the array to the elements it holds when fewer came than the count
    // promised (reading ended early, also by an exception).
    ~CGUIStreamArrayFiller()
    {
        if (m_uiUsed < m_rkArray.GetQuantity())
        {
            m_rkArray.SetQuantity(m_uiUsed, true);
        }
    }

    // Puts the element after the ones added so far. False, with nothing
    // added, when the count's room is used up.
    bool Add(const T& rkElement)
    {
        if (m_uiUsed >= m_rkArray.GetQuantity())
        {
            return false;
        }
        m_rkArray[m_uiUsed++] = rkElement;
        return true;
    }

    // The elements the array holds so far.
    Vok_UInt GetCount() const { return m_uiUsed; }

private:
    CGUIStreamArrayFiller(const CGUIStreamArrayFiller&) = delete;
    CGUIStreamArrayFiller& operator=(const CGUIStreamArrayFiller&) = delete;

    Vok_TArray<T>& m_rkArray;
    Vok_UInt m_uiUsed;
};

#endif
