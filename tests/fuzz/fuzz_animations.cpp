// Reads the input as an animations file the way the board does and runs what it
// read: the factory chain holds the standard factory (every standard animation
// kind) and one kind of class ID 1 that reads just the animation base part. The
// animations and chains read are started against a few objects of IDs 1 to 5 and 7
// (a composite with a button, a text field, an image and a progress bar, and an
// empty composite) on the board's screen, and run on the clock, in steps and in
// long jumps, with the screen redrawn at every pass; everything in the board's
// 1 MiB heap. The first byte chooses the XML (bit 0 clear) or the binary
// reader; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIAnimation.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIButton.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUIImage.h"
#include "GUIProgressBar.h"
#include "GUIStandardFactory.h"
#include "GUITextField.h"

namespace
{

class BaseOnlyAnimation : public CGUIAnimation
{
public:
    void ApplyAnimation(unsigned int) override {}
    void ReadFromStream() override
    {
        ReadStreamingHeader(1, 0);
        CGUIAnimation::ReadFromStream();
    }
};

class BaseOnlyFactory : public CGUIFactory
{
protected:
    CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation) override
    {
        return (static_cast<int>(eAnimation) == 1) ? new BaseOnlyAnimation() : nullptr;
    }
};

ObjectHandle_t ID(int iID)
{
    return static_cast<ObjectHandle_t>(iID);
}

void Place(CGUIObject* pkObject, CGUICompositeObject* pkParent, int iID, float vX, float vY, float vWidth,
           float vHeight)
{
    pkObject->SetParent(pkParent);
    pkObject->SetID(ID(iID));
    pkObject->SetRelXPos(vX);
    pkObject->SetRelYPos(vY);
    pkObject->SetWidth(vWidth);
    pkObject->SetHeight(vHeight);
}

// The objects the animations may name.
void MakeObjects(CGUICompositeObject* pkRoot)
{
    CGUICompositeObject* pkGroup = new CGUICompositeObject(pkRoot, 100.0f, 80.0f, 500.0f, 300.0f, ID(1));
    new CGUIButton(pkGroup, 20.0f, 20.0f, 160.0f, 40.0f, "Button", CGUICommandPtr(), ID(2));
    new CGUITextField(pkGroup, 20.0f, 80.0f, 300.0f, 40.0f, "Text field", false, DUMMY_IMAGE, ID(3));
    CGUIImage* pkImage = new CGUIImage();
    Place(pkImage, pkGroup, 4, 340.0f, 20.0f, 100.0f, 100.0f);
    pkImage->SetImage(static_cast<ImageResource_t>(-1), false);
    Place(new CGUIProgressBar(), pkGroup, 5, 20.0f, 150.0f, 400.0f, 30.0f);
    new CGUICompositeObject(pkRoot, 650.0f, 50.0f, 100.0f, 100.0f, ID(7));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::FlashImage();
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpBothReaders({0});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 0x4000) return 0;
    const bool bBinary = (data[0] & 1) != 0;
    const char* acName = bBinary ? "FuzzAnimations.bin" : "FuzzAnimations.xml";
    const std::vector<uint8_t> aSegment = zvfuzz::InputSegment(acName, data + 1, size - 1);
    zvfuzz::BoardHeap kHeap;
    zvfuzz::Screen kScreen(aSegment);
    zvfuzz::Root* pkRoot = new zvfuzz::Root();
    kScreen.LoadGalleryResources();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    rkFactories.AddUserFactory(new BaseOnlyFactory(), true);
    MakeObjects(pkRoot);
    kScreen.RedrawAll();

    CGUIAnimationHandler& rkAnimations = rkManager.GetAnimationHandler();
    zvfuzz::ReadWith(bBinary, [&rkAnimations, acName] { rkAnimations.ReadAnimationsFromFile(acName); });
    // Every animation and chain read is started; a chain's ID is looked up
    // afresh each time, since starting one may end another.
    std::vector<Vok_UInt> auiChains;
    for (auto kIter = rkAnimations.GetAnimationChains().GetBegin(); kIter.IsValid(); ++kIter)
    {
        auiChains.push_back((*kIter)->GetID());
    }
    std::vector<Vok_UInt> auiAnimations;
    for (auto kIter = rkAnimations.GetAnimations().GetBegin(); kIter.IsValid(); ++kIter)
    {
        auiAnimations.push_back((*kIter)->GetID());
    }
    for (Vok_UInt uiID : auiAnimations)
    {
        CGUIAnimation* pkAnimation = rkAnimations.GetAnimation(uiID);
        if (pkAnimation != nullptr)
        {
            pkAnimation->StartAnimation();
        }
    }
    for (Vok_UInt uiID : auiChains)
    {
        rkAnimations.StartAnimationChain(uiID);
    }
    for (int i = 0; i < 20; ++i)
    {
        kScreen.Pass(16);
    }
    for (unsigned int uiMs : {100u, 333u, 1000u, 5000u, 60000u, 3600000u})
    {
        kScreen.Pass(uiMs);
    }
    kScreen.RedrawAll();
    delete pkRoot;
    return 0;
}
