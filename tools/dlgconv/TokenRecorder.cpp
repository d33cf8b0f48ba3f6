/*
 * Builds the token list of one dialog read and follows its object frames as the tokens arrive.
 * Boundary and Value each call Settle before appending, so Settle always sees the previous
 * any-name boundary together with the token that follows it. That follower decides the boundary's
 * role: an INT class-ID token pushes a Frame, and anything else pops the innermost frame. A
 * control's opening tag is named one token later, once the factory manager's current object is the
 * new control. Errors go through Fail, which keeps the first; Finish ends the run, and
 * CheckFrameNames must run while the read objects still exist.
 */
#include "TokenRecorder.h"

#include <cstring>

#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIGlobalProperty.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "zvstream/VokText.h"

namespace zvdlg
{

namespace
{

// The frame names of members in a file that names none.
const char* const apcMemberNames[] = {"", "GUIText", "GUICommand", "GUIBehaviour", "GUILayouter", "GUIAnimation"};

// The tags that the framework's controls give the parts they make
// themselves, with the class tag of each part: a file written by those
// controls frames the parts so.
const struct
{
    const char* pcPartTag;
    const char* pcClassTag;
} akPartTags[] = {
    {"ExpandButton", "GUICheckBox"},
    {"Container", "GUIRepositionCompositeObject"},
    {"GUIClippingContainer", "GUICompositeObject"},
    {"GUIScrolledContainer", "GUICompositeObject"},
    {"GUIHorizontalScrollBar", "GUIScrollBar"},
    {"GUIVerticalScrollBar", "GUIScrollBar"},
    {"GUITabButtonBox", "GUIRadioButtonGroup"},
};

// Both the tag and the class tag must match the same row, so a part tag used on an object of
// another class is still queued for checking.
bool IsPartTag(const std::string& kTag, const std::string& kClassTag)
{
    for (const auto& rkPart : akPartTags)
    {
        if ((kTag == rkPart.pcPartTag) && (kClassTag == rkPart.pcClassTag))
        {
            return true;
        }
    }
    return false;
}

// Returns nullptr when the component manager has no factory manager; callers treat that like "no
// object".
CGUIObject* CurrentObject()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    return rkManager.HasFactoryManager() ? rkManager.GetFactoryManager().GetCurrentlyStreamingObject() : nullptr;
}

} // namespace

TokenRecorder::TokenRecorder(bool bNamedBoundaries)
    : m_bNamedBoundaries(bNamedBoundaries),
      m_bPending(false),
      m_uiPendingToken(0),
      m_pkCurrentAtPending(nullptr),
      m_bAwaitingName(false),
      m_uiEnd(0),
      m_bTooDeep(false)
{
}

// On false reKind is left untouched, and Settle then treats the pending boundary as a closing one.
bool TokenRecorder::FrameKindOf(const std::string& kIDTag, FrameKind_t& reKind)
{
    static const struct
    {
        const char* pcTag;
        FrameKind_t eKind;
    } akIDTags[] = {
        {"ControlClassID", FRAME_CONTROL},     {"TextTypeID", FRAME_TEXT},
        {"CommandClassID", FRAME_COMMAND},     {"BehaviourClassID", FRAME_BEHAVIOUR},
        {"LayouterClassID", FRAME_LAYOUTER},   {"AnimationClassID", FRAME_ANIMATION},
    };
    for (const auto& rkEntry : akIDTags)
    {
        if (kIDTag == rkEntry.pcTag)
        {
            reKind = rkEntry.eKind;
            return true;
        }
    }
    return false;
}

std::string TokenRecorder::Where(uint32_t uiPosition) const
{
    return (m_bNamedBoundaries ? "line " : "byte ") + std::to_string(uiPosition);
}

std::string TokenRecorder::FrameFailure(const Frame& rkFrame, const char* pcEnd) const
{
    // A colour that names a global property the table does not hold makes the
    // object that reads it give up: that colour is the fault, wherever in the
    // frame it lies.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Valid property IDs run from one past GUI_PROP_START_TAG for iCount IDs; with iCount 3 the
    // IDs iFirst to iFirst+2 pass and iFirst+3 is reported.
    const int64_t iFirst = static_cast<int64_t>(GUI_PROP_START_TAG) + 1;
    // Without a property table iCount is 0, the range test is skipped and no colour is blamed.
    const int64_t iCount = rkManager.HasProperties() ? rkManager.GetProperties().GetNOFProperties() : 0;
    // The scan runs from the frame's opening token to the end, so colours inside frames nested in
    // it count too.
    for (size_t i = rkFrame.uiToken; i < m_aTokens.size(); ++i)
    {
        const StreamToken& rkToken = m_aTokens[i];
        // The bits are taken as signed 32-bit first, so a negative ID compares below iFirst
        // instead of as a huge unsigned number.
        const int64_t iID = static_cast<int32_t>(rkToken.uiValue);
        if ((rkToken.eKind == StreamToken::COLOR_PROPERTY) && (iCount > 0) &&
            ((iID < iFirst) || (iID >= iFirst + iCount)))
        {
            return "the colour \"" + rkToken.kTag + "\" at " + Where(rkToken.uiPosition) +
                   " names the global property " + std::to_string(iID) +
                   ", which does not exist (the global properties are " + std::to_string(iFirst) + " to " +
                   std::to_string(iFirst + iCount - 1) + ")";
        }
    }
    return FrameName(rkFrame) + pcEnd;
}

std::string TokenRecorder::FrameName(const Frame& rkFrame) const
{
    // Indexed by FrameKind_t, so the order must follow the enum's.
    static const char* const apcKinds[] = {"object of class",    "text of type",      "command of class",
                                           "behaviour of class", "layouter of class", "animation of class"};
    return std::string("the ") + apcKinds[rkFrame.eKind] + " ID " + std::to_string(rkFrame.iClassID) +
           " that begins at " + Where(m_aTokens[rkFrame.uiToken].uiPosition);
}

std::string TokenRecorder::InnermostObject() const
{
    for (auto itFrame = m_aFrames.rbegin(); itFrame != m_aFrames.rend(); ++itFrame)
    {
        if (itFrame->eKind == FRAME_CONTROL)
        {
            return FrameName(*itFrame);
        }
    }
    return std::string();
}

void TokenRecorder::Settle(const StreamToken* pkNext)
{
    if (m_bAwaitingName)
    {
        // The first read after a control's class ID is its own reader's: the
        // factories have made the object by now.
        m_bAwaitingName = false;
        // m_bAwaitingName is set only right after a control frame is pushed, so back() is that
        // frame.
        const Frame& rkFrame = m_aFrames.back();
        CGUIObject* pkObject = CurrentObject();
        std::string kName;
        // If the current object is still the one from before the frame opened, no new object was
        // made and no name is taken.
        if ((pkObject != nullptr) && (pkObject != rkFrame.pkPrevious))
        {
            kName = zvstream::Utf8(pkObject->GetXMLTag());
        }
        StreamToken& rkOpening = m_aTokens[rkFrame.uiToken];
        if (rkOpening.kTag.empty())
        {
            // A binary boundary has no name of its own; "GUIObject" stands in when no object tag
            // is known.
            rkOpening.kTag = kName.empty() ? "GUIObject" : kName;
        }
        else if (!kName.empty() && (rkOpening.kTag != kName) && !IsPartTag(rkOpening.kTag, kName))
        {
            // The check is deferred because the enclosing control may retag the object after it
            // has been read.
            m_akNamesToCheck.push_back(NameToCheck{rkFrame.uiToken, rkFrame.iClassID, kName, pkObject});
        }
    }
    if (!m_bPending)
    {
        return;
    }
    m_bPending = false;
    StreamToken& rkBoundary = m_aTokens[m_uiPendingToken];
    FrameKind_t eKind = FRAME_CONTROL;
    // A null pkNext (from Finish) or any token that is not an INT class ID makes the boundary a
    // closing one.
    if ((pkNext != nullptr) && (pkNext->eKind == StreamToken::INT) && FrameKindOf(pkNext->kTag, eKind))
    {
        m_aFrames.push_back(
            Frame{m_uiPendingToken, eKind, static_cast<int32_t>(pkNext->uiValue), m_pkCurrentAtPending});
        // Recording goes on after this Fail; the reader is expected to poll TooDeep and stop.
        if (m_aFrames.size() > cuiMaxFrameDepth)
        {
            // The framework reads a frame inside another by recursion: a
            // file nested without end would overrun the stack.
            m_bTooDeep = true;
            Fail(FrameName(m_aFrames.back()) + " is nested more than " + std::to_string(cuiMaxFrameDepth) +
                 " deep in other objects and members, deeper than the converter reads");
        }
        if (eKind == FRAME_CONTROL)
        {
            m_bAwaitingName = true;
        }
        else if (rkBoundary.kTag.empty())
        {
            // Index 0 (the empty name) is never used here, because FRAME_CONTROL takes the branch
            // above.
            rkBoundary.kTag = apcMemberNames[eKind];
        }
        return;
    }
    if (m_aFrames.empty())
    {
        Fail("a closing boundary at " + Where(rkBoundary.uiPosition) + " closes no object");
        return;
    }
    // The frame is copied before pop_back, because a reference to back() would dangle.
    const Frame kFrame = m_aFrames.back();
    m_aFrames.pop_back();
    const StreamToken& rkOpening = m_aTokens[kFrame.uiToken];
    if (rkBoundary.kTag.empty())
    {
        // A binary closing boundary is named after its opening one, e.g. "GUIButton" gives
        // "/GUIButton".
        rkBoundary.kTag = "/" + rkOpening.kTag;
    }
    else if (m_bNamedBoundaries && (rkBoundary.kTag != "/" + rkOpening.kTag))
    {
        Fail("<" + rkBoundary.kTag + "> at " + Where(rkBoundary.uiPosition) + " closes <" + rkOpening.kTag + "> of " +
             Where(rkOpening.uiPosition));
    }
    // m_pkCurrentAtPending now holds the current object at the closing boundary, so a mismatch
    // means the factory manager did not return to the enclosing object.
    if ((kFrame.eKind == FRAME_CONTROL) && (m_pkCurrentAtPending != kFrame.pkPrevious))
    {
        Fail(FrameFailure(kFrame, " could not be read to its end"));
    }
}

void TokenRecorder::Boundary(const std::string& kRequested, const std::string& kRead, uint32_t uiPosition)
{
    StreamToken kToken;
    kToken.eKind = StreamToken::TAG;
    // In binary kRead is empty, so an any-name boundary gets "" here and Settle names it later.
    kToken.kTag = m_bNamedBoundaries ? kRead : kRequested;
    kToken.bAnyName = kRequested.empty();
    kToken.uiPosition = uiPosition;
    // Settle runs before the push, so the boundary it decides is the earlier pending one and not
    // this token.
    Settle(&kToken);
    m_aTokens.push_back(kToken);
    if (kRequested.empty())
    {
        m_bPending = true;
        m_uiPendingToken = m_aTokens.size() - 1;
        // Captured after Settle and the push; the Frame later compares against this object to
        // detect a failed control.
        m_pkCurrentAtPending = CurrentObject();
    }
}

void TokenRecorder::Value(const StreamToken& rkToken)
{
    Settle(&rkToken);
    m_aTokens.push_back(rkToken);
}

void TokenRecorder::Fail(const std::string& kWhat)
{
    if (m_kError.empty())
    {
        m_kError = kWhat;
    }
}

void TokenRecorder::CheckFrameNames()
{
    for (const NameToCheck& rkName : m_akNamesToCheck)
    {
        const StreamToken& rkOpening = m_aTokens[rkName.uiToken];
        // A null object also fails the check.
        CGUIObject* pkObject = rkName.kObject.get();
        // The object's tag is read now, after any renaming by its enclosing control.
        if ((pkObject == nullptr) || (zvstream::Utf8(pkObject->GetXMLTag()) != rkOpening.kTag))
        {
            Fail("the object of class ID " + std::to_string(rkName.iClassID) + " at " + Where(rkOpening.uiPosition) +
                 " is framed by <" + rkOpening.kTag + ">, but its class's tag is <" + rkName.kClassTag + ">");
        }
    }
    // Cleared so that a later call checks only entries queued after this one.
    m_akNamesToCheck.clear();
}

bool TokenRecorder::Finish(std::string& rkError)
{
    // Settle with nullptr resolves a final pending boundary as a closing one.
    Settle(nullptr);
    if (!m_aFrames.empty())
    {
        // Only the innermost unclosed frame is reported; the frames around it are open only
        // because it is.
        Fail(FrameFailure(m_aFrames.back(), " could not be read"));
    }
    rkError = m_kError;
    return m_kError.empty();
}

} // namespace zvdlg
