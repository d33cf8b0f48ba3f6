// Reads the input as the body of an animations file: animation records through
// the factory chain (with one animation kind of class ID 1 that reads just the
// animation base part) and the animation chain records. The first byte chooses the XML
// (bit 0 clear) or the binary reader; the rest is the file.
#include <cstddef>
#include <cstdint>

#include "GUIAnimation.h"
#include "GUIAnimationHandler.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "Vok_File.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x4000) return 0;
    CGUIFactoryManager::CreateInstance();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.GetFactoryManager().AddUserFactory(new BaseOnlyFactory(), true);
    CGUIAnimationHandler::CreateInstance();
    {
        Vok_ROMFile kFile(data + 1, static_cast<Vok_UInt>(size - 1));
        CGUIStreamReaderXML kXml;
        CGUIStreamReaderBinary kBinary;
        // The newest reader is the active one.
        CGUIStreamReader* pkReader = ((data[0] & 1) == 0) ? kXml.Clone() : kBinary.Clone();
        pkReader->SetStreamingFile(&kFile);
        try
        {
            rkManager.GetAnimationHandler().ReadFromStream();
        }
        catch (const CGUIException&)
        {
        }
        catch (int)
        {
        }
        pkReader->ResetStreamingFile();
        delete pkReader;
    }
    CGUIAnimationHandler::DeleteInstance();
    CGUIFactoryManager::DeleteInstance();
    CGUIProperties::DeleteInstance();
    return 0;
}
