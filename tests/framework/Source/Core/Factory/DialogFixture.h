// Dialog files for the factory tests, written once through a StreamBuilder so
// that the same dialog exists in the XML and in the binary form, and a fixture
// that serves them from a resource image to a factory manager with the
// standard factory.
#ifndef DIALOGFIXTURE_H
#define DIALOGFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"

namespace dialogtest
{

// The record of CGUIObject (class version 6 unless another is given) with no
// behaviour and no layouter.
inline void ObjectBody(zvtest::StreamBuilder& rkB, int iObjectID, float vX, int iClassVersion = 6)
{
    rkB.ClassVersion(iClassVersion).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", 2.0f).Float("Width", 30.0f).Float("Height", 40.0f);
    rkB.Int("ObjectID", iObjectID).Bool("Focussable", true).Bool("Invisible", false);
    rkB.Bool("GrayedOut", false).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
    rkB.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    rkB.CommentTag("/GUIObject");
}

// A whole object record of a plain object (any class ID read by the
// CGUIObject reader).
inline void PlainObject(zvtest::StreamBuilder& rkB, int iClassID, int iObjectID, float vX,
                        const std::string& kTag = "GUIObject", int iClassVersion = 6)
{
    rkB.CommentTag(kTag).Int("ControlClassID", iClassID);
    ObjectBody(rkB, iObjectID, vX, iClassVersion);
    rkB.CommentTag("/" + kTag);
}

// The opening half of a composite's object record, up to its child count.
inline void CompositeBegin(zvtest::StreamBuilder& rkB, int iObjectID, float vX, int iChildCount,
                           const std::string& kTag = "GUICompositeObject")
{
    rkB.CommentTag(kTag).Int("ControlClassID", -21).ClassVersion(1);
    ObjectBody(rkB, iObjectID, vX);
    rkB.CommentTag("Children").Int("ChildCount", iChildCount);
}

inline void CompositeEnd(zvtest::StreamBuilder& rkB, const std::string& kTag = "GUICompositeObject")
{
    rkB.CommentTag("/Children").CommentTag("/" + kTag);
}

// The tree as text: "C<id>@<x>[...]" for composites, "O<id>@<x>" for plain
// objects, children in their order.
inline std::string Describe(const CGUIObject* pkObject)
{
    if (pkObject == nullptr)
    {
        return "null";
    }
    std::string kText = pkObject->IsCompositeObject() ? "C" : "O";
    kText += std::to_string(static_cast<int>(pkObject->GetID())) + "@" +
             std::to_string(static_cast<int>(pkObject->GetRelXPos()));
    if (pkObject->IsCompositeObject())
    {
        const CGUICompositeObject* pkComposite = static_cast<const CGUICompositeObject*>(pkObject);
        kText += "[";
        for (unsigned int i = 0; i < pkComposite->GetNumberOfChildren(); ++i)
        {
            kText += (i == 0 ? "" : ",") + Describe(pkComposite->GetChild(i));
        }
        kText += "]";
    }
    return kText;
}

// A graphics wrapper that records, a resource file handler serving the files given, the factory manager with
// the standard factory first, and the log captured. The test makes the
// reader it needs (the newest reader is the active one).
class DialogTest : public ::testing::Test
{
protected:
    DialogTest()
    {
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        CGUIResourceFileHandler::CreateInstance();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        CGUIFactoryManager::CreateInstance();
    }
    ~DialogTest() override
    {
        CGUIFactoryManager::DeleteInstance();
        delete m_pkHandler;
        CGUIProperties::DeleteInstance();
        CGUIComponentManager::GetInstance().DeleteGfxWrap();
    }

    CGUIFactoryManager& Manager() { return CGUIComponentManager::GetInstance().GetFactoryManager(); }
    void AddStandardFactory() { Manager().AddUserFactory(new CGUIStandardFactory(), true); }

    void Add(const std::string& kName, const std::vector<uint8_t>& aBytes) { m_kImage.Add(kName, aBytes); }
    void Serve()
    {
        m_aImage = m_kImage.Build();
        ASSERT_TRUE(m_pkHandler->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    // Objects attached to a parent invalidate through the wrapper.
    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    CGUIResourceFileHandler* m_pkHandler = nullptr;
    zvtest::ResourceImageBuilder m_kImage;
    std::vector<uint8_t> m_aImage;
    zvtest::LogCapture m_kLog;
};

} // namespace dialogtest

#endif
