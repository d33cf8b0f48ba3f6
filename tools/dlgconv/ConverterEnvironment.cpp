#include "ConverterEnvironment.h"

#include "FntWrap.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GfxWrap.h"

namespace zvdlg
{

namespace
{

class NullGfxWrap : public CGfxWrap
{
public:
    NullGfxWrap()
    {
        m_uiScreenWidth = 800;
        m_uiScreenHeight = 480;
        m_kWrapperName = "Null";
    }
    ~NullGfxWrap() override { DeInit(); }

    unsigned int GetVirtualScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetVirtualScreenHeight() override { return m_uiScreenHeight; }
    unsigned int GetPhysicalScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetPhysicalScreenHeight() override { return m_uiScreenHeight; }
    void SetCliprect(const CGUIRect& kRect) override { CGfxWrap::SetCliprect(kRect); }
    bool ImageExists(ImageResource_t) override { return false; }

protected:
    void Line(const float&, const float&, const float&, const float&) override {}
    void Rect(const float&, const float&, const float&, const float&) override {}
    void FilledRect(const float&, const float&, const float&, const float&) override {}
    void Ellipse(const float&, const float&, const float&, const float&, const bool&) override {}
    void Arc(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
             const bool&) override
    {
    }
    void Ring(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
              const float&, const bool&) override
    {
    }
    bool Refresh(RefreshCall_t) override { return true; }
    void LoadImgImpl(const Vok_String&, const ImageResource_t&) override {}
    void LoadImgImpl(void*, const unsigned int&, const unsigned int&, const unsigned int&,
                     const ImageResource_t&) override
    {
    }
    unsigned int GetImageSize(const ImageResource_t&) override { return 0; }
    unsigned int GetImgWidthImpl(const ImageResource_t&) const override { return 0; }
    unsigned int GetImgHeightImpl(const ImageResource_t&) const override { return 0; }
    void BlitImgExtImpl(const ImageResource_t&, const unsigned int&, const unsigned int&, const unsigned int&,
                        const unsigned int&, const float&, const float&, const float&, const float&,
                        const unsigned char&, const float&, const float&, const float&) override
    {
    }
    void BlitImgExtImpl(const CGUIImageData&, const float&, const float&) override {}
    void SetForegroundColorImpl(const unsigned char&, const unsigned char&, const unsigned char&,
                                const unsigned char&) override
    {
    }
};

class NullFntWrap : public CFntWrap
{
public:
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String*, float& vWidth, float& vHeight) override
    {
        vWidth = 0.0f;
        vHeight = 0.0f;
    }
};

} // namespace

ConverterEnvironment::ConverterEnvironment(const std::vector<CGUIFactory*>& apFactories)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    new NullGfxWrap();
    rkManager.SetFntWrap(new NullFntWrap());
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    for (CGUIFactory* pkFactory : apFactories)
    {
        rkFactories.AddUserFactory(pkFactory, false);
    }
}

ConverterEnvironment::~ConverterEnvironment()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIFactoryManager::DeleteInstance();
    if (rkManager.HasTimer())
    {
        rkManager.DeleteTimer();
    }
    CGUIResourceManager::DeleteInstance();
    CGUIProperties::DeleteInstance();
    rkManager.DeleteFntWrap();
    rkManager.DeleteGfxWrap();
}

} // namespace zvdlg
