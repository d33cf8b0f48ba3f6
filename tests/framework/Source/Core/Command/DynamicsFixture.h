// The fixture of the dynamic side (commands, transitions, behaviours,
// animations, layouters): the object tree of the kernel tests with a root that
// records the application calls, bitmap planes that keep their corner alpha,
// the standard factory behind a factory manager, an XML reader and a resource
// file with the dialog files a test adds. Time runs only through the manual
// clock: Pass(ms) moves it and runs one main-loop pass of the command handler
// and the timer.
#ifndef DYNAMICSFIXTURE_H
#define DYNAMICSFIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include "GUIBitmapPlane.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUITimer.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "../Control/ObjectTreeFixture.h"
#include "../Factory/DialogFixture.h"

namespace dynamicstest
{

// A root that records every application call as "API <name>(<param>)".
class ApiRoot : public kerneltest::TestRoot
{
public:
    explicit ApiRoot(kerneltest::Journal& rkJournal) : m_rkJournal(rkJournal) {}
    void DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam) override;

    kerneltest::Journal& m_rkJournal;
};

// A bitmap plane that keeps the corner alphas it is given (the base drops
// them) and counts as drawn nothing.
class AlphaPlane : public CGUIBitmapPlane
{
public:
    AlphaPlane(GUIBitmapPlaneID_t uiID, const CGUIObject& rkObject, float vWidth, float vHeight)
        : CGUIBitmapPlane(uiID, rkObject, vWidth, vHeight)
    {
    }
    void SetAlphaValues(unsigned char ubTopLeft, unsigned char, unsigned char, unsigned char) override
    {
        m_ubAlpha = ubTopLeft;
    }
    bool DoDraw() override { return true; }

    unsigned char m_ubAlpha = 255;
};

class PlaneGfxWrap : public zvtest::RecordingGfxWrap
{
public:
    PlaneGfxWrap() : zvtest::RecordingGfxWrap(800, 480) {}

protected:
    CGUIBitmapPlane* CreateGfxDependentBitmap(GUIBitmapPlaneID_t uiNewBitmapID, const CGUIObject& rkParentObject,
                                              const float& vWidth, const float& vHeight) override
    {
        return new AlphaPlane(uiNewBitmapID, rkParentObject, vWidth, vHeight);
    }
};

class DynamicsTest : public kerneltest::ObjectTreeTest
{
protected:
    void SetUp() override
    {
        m_pkGfx = new PlaneGfxWrap();
        m_pkTimer = new zvtest::ManualTimer(10000);
        m_pkRoot = new ApiRoot(m_kJournal);
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        CGUIFactoryManager::CreateInstance();
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        m_pkReader = new CGUIStreamReaderXML();
        // The command handler's clock starts with the test's.
        Commands();
    }

    void TearDown() override
    {
        delete m_pkReader;
        m_pkReader = nullptr;
        kerneltest::ObjectTreeTest::TearDown();
        delete m_pkFiles;
        CGUIProperties::DeleteInstance();
    }

    CGUICommandHandler& Commands() { return CGUIComponentManager::GetInstance().GetCommandHandler(); }
    CGUIFactoryManager& Factories() { return CGUIComponentManager::GetInstance().GetFactoryManager(); }
    CGUITimer& Timer() { return CGUIComponentManager::GetInstance().GetTimer(); }

    // One main-loop pass uiMs after the previous one: commands, then timer.
    void Pass(unsigned int uiMs)
    {
        Advance(uiMs);
        Commands().Process();
        Timer().Process();
    }
    // Passes of uiStep ms until uiTotal ms have passed.
    void RunFor(unsigned int uiTotal, unsigned int uiStep = 1)
    {
        for (unsigned int uiDone = 0; uiDone < uiTotal; uiDone += uiStep)
        {
            Pass(uiStep);
        }
    }

    // A file of the resource image, written once through the XML builder.
    void AddFile(const std::string& kName, const std::function<void(zvtest::StreamBuilder&)>& fnWrite)
    {
        zvtest::XmlStreamBuilder kB;
        fnWrite(kB);
        m_kImage.Add(kName, kB.Bytes());
    }
    void Serve()
    {
        m_aImage = m_kImage.Build();
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    // A command read from its XML record.
    CGUICommandPtr ReadCommand(const std::function<void(zvtest::StreamBuilder&)>& fnWrite)
    {
        zvtest::XmlStreamBuilder kB;
        fnWrite(kB);
        CGUICommandPtr pkCommand;
        zvtest::ReadXmlText(kB.Text(), [&]() { pkCommand = Factories().LoadCommandFromStream(); });
        return pkCommand;
    }

    static unsigned char PlaneAlpha(const CGUIObject* pkObject)
    {
        return static_cast<AlphaPlane*>(pkObject->GetBitmapPlane())->m_ubAlpha;
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUIStreamReaderXML* m_pkReader = nullptr;
    zvtest::ResourceImageBuilder m_kImage;
    std::vector<uint8_t> m_aImage;
    zvtest::LogCapture m_kLog;
};

// The command base part with no additional commands.
inline void BasePart(zvtest::StreamBuilder& rkB)
{
    rkB.ClassVersion(1).Int("AdditionalCmdCount", 0);
}

} // namespace dynamicstest

#endif
