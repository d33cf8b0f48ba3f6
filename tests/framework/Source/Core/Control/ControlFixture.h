// Fixture of the control tests: a root of 800 x 480 over a recording graphics
// wrapper that also records colours, clip rectangles and nine-patch blits as
// one line each, a manual clock, and helpers that draw one control alone and
// read a control record in the XML and the binary stream form.
#ifndef CONTROLFIXTURE_H
#define CONTROLFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUI.h"
#include "GUIComponentManager.h"
#include "FntWrap.h"
#include "GUIEventHandler.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"
#include "GUIValue.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_File.h"

namespace controltest
{

class ControlGfx : public zvtest::RecordingGfxWrap
{
public:
    ControlGfx() : zvtest::RecordingGfxWrap(800, 480) {}

    void SetCliprect(const CGUIRect& kRect) override
    {
        zvtest::RecordingGfxWrap::SetCliprect(kRect);
        if (m_bRecordClips)
        {
            AddCall("Clip " + Num(kRect.GetX1()) + " " + Num(kRect.GetY1()) + " " + Num(kRect.GetX2()) + " " +
                    Num(kRect.GetY2()));
        }
    }
    using zvtest::RecordingGfxWrap::BlitImgNinePatch;
    void BlitImgNinePatch(const ImageResource_t& eID, const CGUIRect& kRect, unsigned int uiTop,
                          unsigned int uiBottom, unsigned int uiLeft, unsigned int uiRight,
                          const unsigned char& ubAlpha) override
    {
        if (eID == DUMMY_IMAGE)
        {
            return;
        }
        AddCall("NinePatch " + std::to_string(static_cast<int>(eID)) + " " + Num(kRect.GetX1()) + " " +
                Num(kRect.GetY1()) + " " + Num(kRect.GetX2()) + " " + Num(kRect.GetY2()) + " " +
                std::to_string(uiTop) + " " + std::to_string(uiBottom) + " " + std::to_string(uiLeft) + " " +
                std::to_string(uiRight) + " " + std::to_string(ubAlpha));
    }

    static std::string Num(float vValue)
    {
        char acBuffer[32];
        std::snprintf(acBuffer, sizeof(acBuffer), "%g", static_cast<double>(vValue));
        return acBuffer;
    }

    bool m_bRecordClips = true;
    void SetScreenFormat(CGUICommonEnums::ImageType_t eFormat) { m_eScreenFormat = eFormat; }

protected:
    // The image table grows for dynamic images.
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override
    {
        if (uiNOFImages <= m_uiNOFImages)
        {
            return false;
        }
        m_uiNOFImages = uiNOFImages;
        return true;
    }

public:

protected:
    void SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                const unsigned char& ubBlue, const unsigned char& ubAlpha) override
    {
        zvtest::RecordingGfxWrap::SetForegroundColorImpl(ubRed, ubGreen, ubBlue, ubAlpha);
        char acBuffer[32];
        std::snprintf(acBuffer, sizeof(acBuffer), "Color %08X", GetForegroundColor());
        AddCall(acBuffer);
    }
};

// Counts every notification it is sent, of any kind, and keeps the last value.
class NoteObserver : public CGUIObserver
{
public:
    void OnNotification() override { ++m_iCount; }
    void OnNotification(const Vok_String&) override { ++m_iCount; }
    void OnNotification(const CGUIObject*) override { ++m_iCount; }
    void OnNotification(const CGUIValue& kValue, const CGUIObject*, Vok_UInt, Vok_UInt) override
    {
        ++m_iCount;
        m_kLast = kValue;
    }
    int Count() const { return m_iCount; }
    const CGUIValue& LastValue() const { return m_kLast; }

private:
    int m_iCount = 0;
    CGUIValue m_kLast;
};

// A font wrapper whose characters are all 8 pixels wide and whose lines are
// 16 pixels high; it records each text drawn as "Text x y string".
class FixedFont : public CFntWrap
{
public:
    FixedFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~FixedFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }

    void Text(const float& vX, const float& vY, const Vok_String* pkText) override
    {
        m_aDrawn.push_back("Text " + ControlGfx::Num(vX) + " " + ControlGfx::Num(vY) + " " +
                           ((pkText != nullptr) ? zvtest::Utf8(*pkText) : std::string()));
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 8.0f;
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }

    std::vector<std::string> m_aDrawn;
};

class ControlRoot : public CGUI
{
public:
    ControlRoot() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkGfx = new ControlGfx();
        m_pkTimer = new zvtest::ManualTimer(10000);
        m_pkRoot = new ControlRoot();
        CGUIFactoryManager::CreateInstance();
        Factories().AddUserFactory(new CGUIStandardFactory(), true);
        // The global colours the controls draw in, distinct so a test sees
        // which one was taken.
        Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF101010u));
        Properties().SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(0xFF202020u));
        Properties().SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(0xFF303030u));
    }

    void TearDown() override
    {
        delete m_pkRoot;
        m_pkRoot = nullptr;
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUIFactoryManager::DeleteInstance();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        CGUIResourceManager::DeleteInstance();
        CGUIProperties::DeleteInstance();
        rkManager.DeleteGfxWrap();
    }

    CGUIEventHandler& Handler() { return CGUIComponentManager::GetInstance().GetEventHandler(); }
    CGUIFactoryManager& Factories() { return CGUIComponentManager::GetInstance().GetFactoryManager(); }
    CGUIProperties& Properties() { return CGUIComponentManager::GetInstance().GetProperties(); }

    // Brings the drawn geometry up to date and forgets every call so far.
    void Settle()
    {
        m_pkRoot->UpdateInvalidation();
        m_pkGfx->RedrawGUI();
        m_pkGfx->ClearCalls();
    }

    // The calls of one DoDraw of the object, with the whole screen as clip.
    std::vector<std::string> Draw(CGUIObject& rkObject)
    {
        m_pkRoot->UpdateInvalidation();
        m_pkGfx->ClearCalls();
        m_pkGfx->m_bRecordClips = false;
        m_pkGfx->SetCliprect(CGUIRect(0.0f, 0.0f, 800.0f, 480.0f));
        m_pkGfx->m_bRecordClips = true;
        rkObject.DoDraw();
        std::vector<std::string> aCalls = m_pkGfx->Calls();
        m_pkGfx->ClearCalls();
        return aCalls;
    }

    // Only the lines of a kind.
    static std::vector<std::string> Only(const std::vector<std::string>& aCalls, const std::string& kPrefix)
    {
        std::vector<std::string> aResult;
        for (const std::string& rkCall : aCalls)
        {
            if (rkCall.compare(0, kPrefix.size(), kPrefix) == 0)
            {
                aResult.push_back(rkCall);
            }
        }
        return aResult;
    }

    // Has the object read its record from the bytes with a reader of the
    // given form.
    template <typename Reader>
    static void ReadWith(const std::vector<uint8_t>& aBytes, const std::function<void()>& fnRead)
    {
        std::vector<uint8_t> aCopy(aBytes);
        aCopy.push_back(0);
        Vok_ROMFile kFile(aCopy.data(), static_cast<Vok_UInt>(aBytes.size()));
        Reader kReader;
        kReader.SetStreamingFile(&kFile);
        try
        {
            fnRead();
        }
        catch (...)
        {
            kReader.ResetStreamingFile();
            throw;
        }
        kReader.ResetStreamingFile();
    }

    // Runs the check once for a record written in XML and once in binary.
    void ForBothForms(const std::function<void(zvtest::StreamBuilder&)>& fnWrite,
                      const std::function<void(const std::function<void(const std::function<void()>&)>&)>& fnCheck)
    {
        zvtest::XmlStreamBuilder kXml;
        fnWrite(kXml);
        const std::vector<uint8_t> aXml = kXml.Bytes();
        fnCheck([&aXml](const std::function<void()>& fnRead) { ReadWith<CGUIStreamReaderXML>(aXml, fnRead); });
        zvtest::BinaryStreamBuilder kBin;
        fnWrite(kBin);
        const std::vector<uint8_t> aBin = kBin.Bytes();
        fnCheck([&aBin](const std::function<void()>& fnRead) { ReadWith<CGUIStreamReaderBinary>(aBin, fnRead); });
    }

    ControlGfx* m_pkGfx = nullptr;
    zvtest::ManualTimer* m_pkTimer = nullptr;
    ControlRoot* m_pkRoot = nullptr;
    zvtest::LogCapture m_kLog;
};

// The record of CGUIObject, class version 6, with no behaviour and no
// layouter.
inline void ObjectRecord(zvtest::StreamBuilder& rkB, float vX, float vY, float vW, float vH, int iID = 0,
                         bool bGrayedOut = false)
{
    rkB.ClassVersion(6).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", vY).Float("Width", vW).Float("Height", vH);
    rkB.Int("ObjectID", iID).Bool("Focussable", true).Bool("Invisible", false);
    rkB.Bool("GrayedOut", bGrayedOut).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
    rkB.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    rkB.CommentTag("/GUIObject");
}

// An absent command and an absent text.
inline void NoCommand(zvtest::StreamBuilder& rkB)
{
    rkB.CommentTag("GUICommand").Int("CommandClassID", 0).CommentTag("/GUICommand");
}
inline void NoText(zvtest::StreamBuilder& rkB)
{
    rkB.CommentTag("GUIText").Int("TextTypeID", 0).CommentTag("/GUIText");
}

inline void NinePatch(zvtest::StreamBuilder& rkB, unsigned int uiTop, unsigned int uiBottom, unsigned int uiLeft,
                      unsigned int uiRight)
{
    rkB.CommentTag("NinePatchBorders").UInt("Top", uiTop).UInt("Bottom", uiBottom).UInt("Left", uiLeft);
    rkB.UInt("Right", uiRight).CommentTag("/NinePatchBorders");
}

} // namespace controltest

#endif
