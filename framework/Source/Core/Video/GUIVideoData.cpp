/*
 * Holds a video's raw bytes and a table of each frame's offset and size within them, with a
 * current-frame cursor that GetFrameData reads. SetNumberOfFrames must size the table before
 * SetFrameOffset fills it. The bytes are freed on destruction only while the delete flag is set,
 * so they may also point at memory owned elsewhere.
 */
#include "GUIVideoData.h"

#include <new>

CGUIVideoData::CGUIVideoData()
    : m_uiWidth(0),
      m_uiHeight(0),
      m_ubBPP(0),
      m_uiDataLength(0),
      m_uiNumberOfFrames(0),
      m_uiMicroSecondsPerFrame(0),
      m_uiCurrentFrame(0),
      m_pkFrameOffsets(nullptr),
      m_pubData(nullptr),
      m_bDeleteData(true)
{
}

CGUIVideoData::~CGUIVideoData()
{
    if (m_bDeleteData)
    {
        DeleteData();
    }
    delete[] m_pkFrameOffsets;
}

void CGUIVideoData::SetNumberOfFrames(const unsigned& uiNumberOfFrames)
{
    delete[] m_pkFrameOffsets;
    m_pkFrameOffsets = nullptr;
    // The count is cleared before allocating, so a failed allocation leaves zero frames and every
    // index check refuses.
    m_uiNumberOfFrames = 0;
    if (uiNumberOfFrames != 0)
    {
        m_pkFrameOffsets = new (std::nothrow) Frames_t[uiNumberOfFrames]();
        if (m_pkFrameOffsets != nullptr)
        {
            m_uiNumberOfFrames = uiNumberOfFrames;
        }
    }
}

void CGUIVideoData::SetFrameOffset(const unsigned& uiIndex, const unsigned& uiOffset, const unsigned& uiSize)
{
    if ((m_pkFrameOffsets != nullptr) && (uiIndex < m_uiNumberOfFrames))
    {
        m_pkFrameOffsets[uiIndex].Offset = uiOffset;
        m_pkFrameOffsets[uiIndex].Size = uiSize;
    }
}

void CGUIVideoData::SetCurrentFrame(const unsigned& uiFrame)
{
    if (uiFrame < m_uiNumberOfFrames)
    {
        m_uiCurrentFrame = uiFrame;
    }
}

void CGUIVideoData::GetFrameData(unsigned& Offset, unsigned& Size) const
{
    // A missing table or an out-of-range cursor yields offset 0 and size 0 instead of reading.
    if ((m_pkFrameOffsets == nullptr) || (m_uiNumberOfFrames == 0) || (m_uiCurrentFrame >= m_uiNumberOfFrames))
    {
        Offset = 0;
        Size = 0;
        return;
    }
    Offset = m_pkFrameOffsets[m_uiCurrentFrame].Offset;
    Size = m_pkFrameOffsets[m_uiCurrentFrame].Size;
}

void CGUIVideoData::DeleteData()
{
    delete[] m_pubData;
    m_pubData = nullptr;
}
