/*
 * Gives controls one route, through the singleton component manager, to the graphics wrapper, the
 * global properties, the resource manager and the animation timer. Colours, flags and integers are
 * read from the global properties. Images and fonts are requested and freed in matching calls, and
 * DUMMY_IMAGE never reaches the resource manager or the graphics wrapper. The Replace functions
 * free the held resource, request the new one and update the caller's handle. Font replacement and
 * timer removal first check that the manager has that subsystem and do nothing with it when it is
 * absent.
 */
#include "GUIControlHelper.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUITimer.h"
#include "GfxWrap.h"

CGfxWrap& CGUIControlHelper::Gfx()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

void CGUIControlHelper::SetColor(GlobalProperty_t eProperty)
{
    Gfx().SetForegroundColor(GlobalColor(eProperty));
}

Vok_UInt CGUIControlHelper::GlobalColor(GlobalProperty_t eProperty)
{
    return CGUIComponentManager::GetInstance().GetProperties().GetGlobalColorProperty(eProperty);
}

bool CGUIControlHelper::GlobalBool(GlobalProperty_t eProperty)
{
    return CGUIComponentManager::GetInstance().GetProperties().GetGlobalBoolProperty(eProperty);
}

Vok_Int CGUIControlHelper::GlobalInt(GlobalProperty_t eProperty)
{
    return CGUIComponentManager::GetInstance().GetProperties().GetGlobalIntegerProperty(eProperty);
}

void CGUIControlHelper::RequestImage(ImageResource_t eID)
{
    if (eID != DUMMY_IMAGE)
    {
        CGUIComponentManager::GetInstance().GetResourceManager().RequestImageResource(eID);
    }
}

void CGUIControlHelper::FreeImage(ImageResource_t eID)
{
    if (eID != DUMMY_IMAGE)
    {
        CGUIComponentManager::GetInstance().GetResourceManager().FreeImageResource(eID);
    }
}

// Passing the handle already held makes no calls at all. For example, held 3 and new 3 leaves
// everything as it is. Otherwise the old image is freed before the handle changes and the new one
// is requested.
void CGUIControlHelper::ReplaceImage(ImageResource_t& reHeld, ImageResource_t eNew)
{
    if (reHeld != eNew)
    {
        FreeImage(reHeld);
        reHeld = eNew;
        RequestImage(eNew);
    }
}

// Unlike ReplaceImage, there is no DUMMY_IMAGE-style skip. The handle is updated even without a
// resource manager, so after any call with a different font it holds eNew.
void CGUIControlHelper::ReplaceFont(FontResource_t& reHeld, FontResource_t eNew)
{
    if (reHeld == eNew)
    {
        return;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeFontResource(reHeld);
        rkManager.GetResourceManager().RequestFontResource(eNew);
    }
    reHeld = eNew;
}

// Only CGUIException is turned into a false result; any other exception from the graphics wrapper
// passes through.
bool CGUIControlHelper::SelectFont(FontResource_t eFont)
{
    try
    {
        Gfx().SetFont(eFont);
    }
    catch (const CGUIException&)
    {
        return false;
    }
    return true;
}

float CGUIControlHelper::ImgWidth(ImageResource_t eID)
{
    // DUMMY_IMAGE measures 0 without asking the graphics wrapper; the same holds for ImgHeight.
    return (eID == DUMMY_IMAGE) ? 0.0f : static_cast<float>(Gfx().GetImgWidth(eID));
}

float CGUIControlHelper::ImgHeight(ImageResource_t eID)
{
    return (eID == DUMMY_IMAGE) ? 0.0f : static_cast<float>(Gfx().GetImgHeight(eID));
}

void CGUIControlHelper::AddTimerCallback(unsigned int uiPeriod, CGUIAnimatable* pkAnimatable)
{
    CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(uiPeriod, pkAnimatable);
}

void CGUIControlHelper::RemoveTimerCallback(CGUIAnimatable* pkAnimatable)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(pkAnimatable);
    }
}
