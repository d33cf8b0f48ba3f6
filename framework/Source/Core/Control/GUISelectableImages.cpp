#include "GUISelectableImages.h"

#include "GUIControlHelper.h"
#include "GUIObject.h"
#include "GfxWrap.h"

CGUISelectableImages::CGUISelectableImages() : m_kNinePatch(0, 0, 0, 0)
{
    SetDummyImages();
}

void CGUISelectableImages::SetImages(const ImageResource_t aeImages[NUM_IMAGES])
{
    Free();
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        m_aeImages[i] = aeImages[i];
    }
    Request();
}

void CGUISelectableImages::SetDummyImages()
{
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        m_aeImages[i] = DUMMY_IMAGE;
    }
}

void CGUISelectableImages::Free()
{
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        CGUIControlHelper::FreeImage(m_aeImages[i]);
    }
}

void CGUISelectableImages::Request()
{
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        CGUIControlHelper::RequestImage(m_aeImages[i]);
    }
}

ImageResource_t CGUISelectableImages::Choose(const CGUIObject& rkObject, bool bSelected) const
{
    const unsigned int uiBase = bSelected ? SELECTED_FOCUSSED : NOTSELECTED_FOCUSSED;
    if (rkObject.IsPressed())
    {
        return m_aeImages[uiBase + SELECTED_PRESSED];
    }
    if (rkObject.IsHighlighted())
    {
        return m_aeImages[uiBase + SELECTED_HIGHLIGHTED];
    }
    if (rkObject.IsFocussed())
    {
        return m_aeImages[uiBase + SELECTED_FOCUSSED];
    }
    if (rkObject.IsGrayedOut())
    {
        return m_aeImages[uiBase + SELECTED_GRAYEDOUT];
    }
    return m_aeImages[uiBase + SELECTED_NORMAL];
}

void CGUISelectableImages::DrawIcon(const CGUIObject& rkObject, bool bSelected, const CGUIRect& rkIconRel)
{
    CGUIRect kIcon(rkIconRel);
    kIcon.Move(rkObject.GetAbsXPos(), rkObject.GetAbsYPos());
    CGUIControlHelper::Gfx().BlitImgNinePatch(Choose(rkObject, bSelected), kIcon, m_kNinePatch, 255);
}
