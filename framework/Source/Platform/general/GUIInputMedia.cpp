/*
 * Keeps the input area settings for an input back end: size, offset, rotation, debug flag, sleep
 * interval and a stop-idle request; deletion goes through the component manager.
 */
#include "GUIInputMedia.h"

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_String.h"

void CGUIInputMedia::DeleteInstance()
{
    CGUITrace::Log("DEBUG: ", "CGUIInputMedia::DeleteInstance: Input media destruction.\n",
                   "framework/Source/Platform/general/GUIInputMedia", Vok_String(__LINE__));
    CGUIComponentManager::GetInstance().DeleteInputMedia();
}

// The sleep interval starts at 10 and the rotation at ROTATION_0; the size stays 0 by 0 until
// SetSize runs.
CGUIInputMedia::CGUIInputMedia()
    : m_bStopIdle(false), m_eRotation(ROTATION_0), m_bDebugMode(false), m_iSizeX(0), m_iSizeY(0), m_iOffsetX(0),
      m_iOffsetY(0), m_uiSleepInterval(10)
{
}

CGUIInputMedia::~CGUIInputMedia()
{
}

void CGUIInputMedia::StopIdle()
{
    m_bStopIdle = true;
}

// A zero on either axis takes that axis from the graphics wrapper's physical screen: SetSize(0,
// 480) on a screen 800 pixels wide stores 800 by 480. The wrapper is fetched only in that case.
void CGUIInputMedia::SetSize(const int& iSizeX, const int& iSizeY)
{
    m_iSizeX = iSizeX;
    m_iSizeY = iSizeY;
    if ((iSizeX == 0) || (iSizeY == 0))
    {
        CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
        if (iSizeX == 0)
        {
            m_iSizeX = static_cast<int>(rkGfxWrap.GetPhysicalScreenWidth());
        }
        if (iSizeY == 0)
        {
            m_iSizeY = static_cast<int>(rkGfxWrap.GetPhysicalScreenHeight());
        }
    }
}

void CGUIInputMedia::GetSize(int& riSizeX, int& riSizeY) const
{
    riSizeX = m_iSizeX;
    riSizeY = m_iSizeY;
}

void CGUIInputMedia::SetOffset(const int& iOffsetX, const int& iOffsetY)
{
    m_iOffsetX = iOffsetX;
    m_iOffsetY = iOffsetY;
}

void CGUIInputMedia::GetOffset(int& riOffsetX, int& riOffsetY) const
{
    riOffsetX = m_iOffsetX;
    riOffsetY = m_iOffsetY;
}
