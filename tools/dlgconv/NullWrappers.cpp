/*
 * Sets up and tears down the null wrappers: the graphics wrapper takes its screen size and the
 * name "Null" at construction, and the font and sound wrappers register with the component
 * manager's singleton. Each destructor clears its manager slot only when that slot still points at
 * this object, which leaves in place any wrapper registered since.
 */
#include "NullWrappers.h"

#include "GUIComponentManager.h"

namespace zvdlg
{

NullGfxWrap::NullGfxWrap(unsigned int uiWidth, unsigned int uiHeight)
{
    m_uiScreenWidth = uiWidth;
    m_uiScreenHeight = uiHeight;
    m_kWrapperName = "Null";
}

NullGfxWrap::~NullGfxWrap()
{
    DeInit();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasGfxWrap() && (&rkManager.GetGfxWrap() == this))
    {
        rkManager.SetGfxWrap(nullptr);
    }
}

bool NullGfxWrap::SetNOFImagesImpl(unsigned int uiNOFImages)
{
    // Example: with 10 images, asking for 8 or 10 returns false and keeps 10; asking for 12 sets
    // 12 and returns true.
    if (uiNOFImages <= m_uiNOFImages)
    {
        return false;
    }
    m_uiNOFImages = uiNOFImages;
    return true;
}

NullFntWrap::NullFntWrap()
{
    CGUIComponentManager::GetInstance().SetFntWrap(this);
}

NullFntWrap::~NullFntWrap()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasFntWrap() && (&rkManager.GetFntWrap() == this))
    {
        rkManager.SetFntWrap(nullptr);
    }
}

bool NullFntWrap::SetNOFFonts(unsigned int uiNOFFonts)
{
    if (uiNOFFonts <= m_uiNOFFonts)
    {
        return false;
    }
    m_uiNOFFonts = uiNOFFonts;
    return true;
}

NullSndWrap::NullSndWrap()
{
    CGUIComponentManager::GetInstance().SetSndWrap(this);
}

NullSndWrap::~NullSndWrap()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasSndWrap() && (&rkManager.GetSndWrap() == this))
    {
        rkManager.SetSndWrap(nullptr);
    }
}

bool NullSndWrap::SetNOFSounds(unsigned int uiNOFSounds)
{
    m_uiNOFSounds = uiNOFSounds;
    return true;
}

} // namespace zvdlg
