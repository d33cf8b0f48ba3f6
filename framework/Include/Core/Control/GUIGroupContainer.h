// A composite that draws a frame with a label in its top edge around its
// children and can grow to enclose them.
#ifndef GUIGROUPCONTAINER_H
#define GUIGROUPCONTAINER_H

#include "GUICompositeObject.h"

class CGUIText;

class CGUIGroupContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned GROUPCONTAINER_CLASS_VERSION = 1;
    static constexpr unsigned GROUPCONTAINER_CLASS_MIN_VERSION = 0;

    CGUIGroupContainer();
    ~CGUIGroupContainer() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    // With auto size the container grows to enclose the new child.
    bool AddObject(CGUIObject* pkObject) override;

    CGUIText* GetLabel() const { return m_pkLabel; }
    void SetFrameMargin(float vX, float vY)
    {
        m_vFrameMarginX = vX;
        m_vFrameMarginY = vY;
    }
    void SetFramePadding(float vX, float vY)
    {
        m_vFramePaddingX = vX;
        m_vFramePaddingY = vY;
    }
    void SetFrameColor(unsigned int uiColor) { m_uiFrameColor = uiColor; }
    unsigned int GetFrameColor() const { return m_uiFrameColor; }
    void SetAutoSize(bool bAutoSize) { m_bAutoSize = bAutoSize; }
    bool GetAutoSize() const { return m_bAutoSize; }

private:
    CGUIGroupContainer(const CGUIGroupContainer&);
    CGUIGroupContainer& operator=(const CGUIGroupContainer&);

    float m_vFrameMarginX;
    float m_vFrameMarginY;
    float m_vFramePaddingX;
    float m_vFramePaddingY;
    unsigned int m_uiFrameColor;
    CGUIText* m_pkLabel;
    bool m_bAutoSize;
};

#endif
