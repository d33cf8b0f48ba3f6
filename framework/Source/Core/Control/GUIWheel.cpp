/*
 * Shows a scrolling wheel of text entries, built either from a numeric range or from added
 * entries, with one entry selected and reported to value observers. Each NodeInfo owns a CGUIText
 * that is placed and coloured on every layout pass. Positions map between a pixel along the strip
 * and an index, cycle and offset, and dragging, flinging, clicking and SetValue all move the
 * selection through that mapping. Animated moves record a start and a target in that form, and
 * DoAnimate eases between their pixels on the snap clock. Streaming reads fields by class version,
 * then rebuilds the wheel through AdaptWheel.
 */
#include "GUIWheel.h"

#include "GUIException.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUIText.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"

// The board's heap size.
#include "FreeRTOS.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIWheel";
// Period handed to the snap animation when the wheel is built.
const unsigned int cuiTimerPeriod = 50;
// The least memory a range entry takes: its slot in the list, its record and
// its text object (their strings and the heap's block headers come on top).
// A range whose entries would take more than the board's whole heap can never
// be built, so it is refused before anything is made, on every heap: where
// new goes to the host's C heap too, which would otherwise build millions of
// entries before anything failed.
const unsigned long long cullLeastEntryBytes =
    sizeof(CGUIWheel::NodeInfo*) + sizeof(CGUIWheel::NodeInfo) + sizeof(CGUIText);
// The board's heap size from the FreeRTOS configuration, used only as an upper bound for range
// sizes.
const unsigned long long cullBoardHeapBytes = configTOTAL_HEAP_SIZE;

// The component manager's timer reading, taken at press and at release to time a drag.
unsigned int Now()
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}

// An entry with its text read as a number once, for sorting.
struct SortKey
{
    CGUIWheel::NodeInfo* pkNode;
    // True when ToInt read the text as a number; iValue means something only then.
    bool bNumber;
    int iValue;
};

// Numbers order by value and below every text that is no number; texts order
// as strings. True when the first entry belongs before the second in the
// wheel, which runs from the greatest to the smallest.
bool Before(const SortKey& rkFirst, const SortKey& rkSecond)
{
    if (rkFirst.bNumber && rkSecond.bNumber)
    {
        // For example, "12", "abc" and "3" sort as "abc", "12", "3".
        return rkFirst.iValue > rkSecond.iValue;
    }
    if (rkFirst.bNumber != rkSecond.bNumber)
    {
        return rkSecond.bNumber;
    }
    return rkFirst.pkNode->m_sNodeText > rkSecond.pkNode->m_sNodeText;
}
} // namespace

// The text object is made with nothrow, so it may be null; Make checks for that. The font is set
// to the dummy here and chosen per entry in PlaceNode.
CGUIWheel::NodeInfo::NodeInfo(CGUIWheel* pkWheel, const Vok_String& kText)
    : m_sNodeText(kText), m_pkGUIText(new (std::nothrow) CGUIText(pkWheel, kText, 0.0f, 0.0f, true))
{
    if (m_pkGUIText != nullptr)
    {
        m_pkGUIText->SetAligned(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
        m_pkGUIText->SetTextWidth(pkWheel->m_vNodeDefaultWidth);
        m_pkGUIText->SetTextHeight(pkWheel->m_vNodeDefaultHeight);
        m_pkGUIText->SetFont(DUMMY_FONT);
    }
}

// Returns a node only when its text object exists and its string copy has the full length of the
// given text; a shorter copy means the string lost its text to the heap.
CGUIWheel::NodeInfo* CGUIWheel::NodeInfo::Make(CGUIWheel* pkWheel, const Vok_String& kText)
{
    NodeInfo* pkNode = nullptr;
    try
    {
        pkNode = new (std::nothrow) NodeInfo(pkWheel, kText);
    }
    catch (const CGUIException&)
    {
        // A text the heap could not make whole gives back what it made.
        return nullptr;
    }
    if ((pkNode != nullptr) && (pkNode->m_pkGUIText != nullptr) &&
        (pkNode->m_sNodeText.GetLength() == kText.GetLength()))
    {
        return pkNode;
    }
    delete pkNode;
    return nullptr;
}

CGUIWheel::NodeInfo::~NodeInfo()
{
    // Each node owns its text object and deletes it with itself.
    delete m_pkGUIText;
}

// The default range -10 to 10 in steps of 2 gives 11 entries once the range is built.
CGUIWheel::CGUIWheel()
    : CGUIObject(), CGUIColorPropertyObserver(), m_bRangeFailed(false), m_bHasCurrentNode(false),
      m_CurrentNodeIndex(0), m_vCurrentScrollPosX(0.0f), m_vCurrentScrollPosY(0.0f), m_iAniStartNodeIndex(0),
      m_iAniStartNodeCycle(0), m_vAniStartScrollPos(0.0f), m_iAniTargetNodeIndex(0), m_iAniTargetNodeCycle(0),
      m_vAniTargetScrollPos(0.0f),
      m_vNodeDefaultWidth(100.0f), m_vNodeDefaultHeight(20.0f), m_bCyclic(true), m_bUseRange(true),
      m_iMinValue(-10), m_iMaxValue(10), m_iStepSize(2), m_iMinDigitNumber(0), m_kFillupString(""),
      m_kPrefixString(""), m_kPostfixString(""), m_bFillFromBegin(true), m_kSnap(cuiTimerPeriod), m_uiDragStarted(0),
      m_kDragStart(), m_eBGImage(DUMMY_IMAGE), m_eDirection(CGUICommonEnums::OR_HORIZONTAL),
      m_eEasingTypeCurrent(CGUIEasing::EASE_OUT_EXPO), m_eEasingTypeNormal(CGUIEasing::EASE_OUT_EXPO),
      m_eEasingTypeBack(CGUIEasing::EASE_OUT_EXPO), m_vEasingDurationCurrent(1500.0f),
      m_vEasingDurationNormal(1500.0f), m_vEasingDurationBack(750.0f), m_eEntriesFont(DUMMY_FONT),
      m_eFocussedEntryFont(DUMMY_FONT), m_eRequestedEntriesFont(DUMMY_FONT),
      m_eRequestedFocussedEntryFont(DUMMY_FONT), m_kFocussedValue("0"), m_vNodeX(0.0f), m_vNodeY(0.0f),
      m_uiNumOfVisibleNodes(0), m_vAdditionalSpace(0.0f), m_kNinePatch(0, 0, 0, 0), m_bAnimatedUpdate(false)
{
    AddColorProperty(INDEX_COLOR_ENTRY, false, 0xFF000000, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_FOCUSSEDENTRY, false, 0xFF000000, DUMMY_PROPERTY);
    // Passes the defaults through SetDefaultNodeSize so they obey the same lower bound as streamed
    // sizes.
    SetDefaultNodeSize(m_vNodeDefaultWidth, m_vNodeDefaultHeight);
    SetXMLTag("GUIWheel");
}

CGUIWheel::~CGUIWheel()
{
    // The snap animation is stopped before the entries it moves are deleted.
    StopScrollingAnimation();
    DeleteAllEntries();
    FreeResources();
}

void CGUIWheel::FreeResources()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Fonts are freed only while a resource manager exists; the background image goes through the
    // helper either way.
    if (rkManager.HasResourceManager())
    {
        CGUIResourceManager& rkResources = rkManager.GetResourceManager();
        rkResources.FreeFontResource(m_eRequestedEntriesFont);
        rkResources.FreeFontResource(m_eRequestedFocussedEntryFont);
    }
    CGUIControlHelper::FreeImage(m_eBGImage);
    // Given back: a read that breaks off before it requests new ones leaves
    // nothing for the end to free a second time.
    m_eRequestedEntriesFont = DUMMY_FONT;
    m_eRequestedFocussedEntryFont = DUMMY_FONT;
    m_eEntriesFont = DUMMY_FONT;
    m_eFocussedEntryFont = DUMMY_FONT;
    m_eBGImage = DUMMY_IMAGE;
}

// Sets only the normal easing; the easing for springing back past an end keeps its own values.
void CGUIWheel::SetEasing(CGUIEasing::EasingType_t eType, float vDuration)
{
    m_eEasingTypeNormal = eType;
    m_vEasingDurationNormal = vDuration;
}

void CGUIWheel::SetDefaultNodeSize(float vWidth, float vHeight)
{
    // A size that is not a number is no size either.
    m_vNodeDefaultWidth = (vWidth > 0.0f) ? vWidth : 1.0f;
    m_vNodeDefaultHeight = (vHeight > 0.0f) ? vHeight : 1.0f;
}

float CGUIWheel::GetDefaultNodeSizeCurrentDirection() const
{
    return (m_eDirection == CGUICommonEnums::OR_VERTICAL) ? m_vNodeDefaultHeight : m_vNodeDefaultWidth;
}

float CGUIWheel::GetCurrentScrollPosForCurrentDirection() const
{
    return (m_eDirection == CGUICommonEnums::OR_VERTICAL) ? m_vCurrentScrollPosY : m_vCurrentScrollPosX;
}

void CGUIWheel::SetCurrentScrollPosForCurrentDirection(float vPos)
{
    if (m_eDirection == CGUICommonEnums::OR_VERTICAL)
    {
        m_vCurrentScrollPosY = vPos;
    }
    else
    {
        m_vCurrentScrollPosX = vPos;
    }
}

// Null for an index past the end instead of reading outside the list.
const CGUIWheel::NodeInfo* CGUIWheel::GetNode(unsigned int uiIndex) const
{
    return (uiIndex < m_kNodes.GetQuantity()) ? m_kNodes[uiIndex] : nullptr;
}

const Vok_String& CGUIWheel::GetCurrentValue() const
{
    if (m_bHasCurrentNode && (m_CurrentNodeIndex < m_kNodes.GetQuantity()))
    {
        return m_kNodes[m_CurrentNodeIndex]->m_sNodeText;
    }
    // An empty string when nothing is selected or the index no longer fits the list.
    return Vok_String::ms_ckEmptyString;
}

// Entries

Vok_String CGUIWheel::NormalizeEntry(const Vok_String& kText) const
{
    // Only texts shorter than the minimum digit count are padded and framed; longer texts come
    // back unchanged, without prefix or postfix. For example, with 3 digits and fill "000", "7"
    // becomes "0007", whose last 3 characters "007" are then framed.
    if ((m_iMinDigitNumber >= 1) && !m_kFillupString.IsEmpty() &&
        (kText.GetLength() < static_cast<unsigned int>(m_iMinDigitNumber)))
    {
        const Vok_String kFilled = m_kFillupString + kText;
        const unsigned int uiLength = kFilled.GetLength();
        const unsigned int uiKeep = static_cast<unsigned int>(m_iMinDigitNumber);
        const Vok_String kCut = (uiLength >= uiKeep) ? kFilled.SubString(uiLength - uiKeep, uiKeep) : Vok_String("");
        return m_kPrefixString + kCut + m_kPostfixString;
    }
    return kText;
}

void CGUIWheel::DeleteAllEntries()
{
    // Deletes every node, and with it its text, then empties the list and clears the selection.
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        delete m_kNodes[i];
    }
    m_kNodes.SetQuantity(0, false);
    m_bHasCurrentNode = false;
    m_CurrentNodeIndex = 0;
}

bool CGUIWheel::SortNodes()
{
    // Stable, and each text is read as a number once, not at every comparison.
    const unsigned int uiCount = m_kNodes.GetQuantity();
    if (uiCount < 2)
    {
        return true;
    }
    Vok_TArray<SortKey> aKeys(uiCount);
    // If the key array cannot be allocated, this returns false and the order stays as it was.
    if (aKeys.GetQuantity() != uiCount)
    {
        return false;
    }
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        aKeys[i].pkNode = m_kNodes[i];
        aKeys[i].iValue = 0;
        aKeys[i].bNumber = m_kNodes[i]->m_sNodeText.ToInt(aKeys[i].iValue);
    }
    std::stable_sort(aKeys.GetArray(), aKeys.GetArray() + uiCount, Before);
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        // Only the pointers are written back; the nodes themselves do not move.
        m_kNodes[i] = aKeys[i].pkNode;
    }
    return true;
}

bool CGUIWheel::BuildRangeNodes(unsigned long long ullCount)
{
    // The count is bounded by how many of the smallest entries the whole board heap could hold,
    // before any memory is asked for.
    if (ullCount > cullBoardHeapBytes / cullLeastEntryBytes)
    {
        return false;
    }
    // All entries in one allocation, in the wheel's order: from the greatest
    // value down, so a growing range is placed from the back.
    const unsigned int uiCount = static_cast<unsigned int>(ullCount);
    if (!m_kNodes.SetQuantity(uiCount, false))
    {
        return false;
    }
    // Slots are nulled first, so that after a failed build the caller's DeleteAllEntries deletes
    // only the nodes that were made.
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        m_kNodes[i] = nullptr;
    }
    const long long llFirst = (m_iStepSize > 0) ? m_iMinValue : m_iMaxValue;
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        // For min -10, max 10 and step 2, i = 0 gives -10 in the last slot and i = 10 gives 10 in
        // slot 0. A negative step starts at the maximum and fills from the front, which gives the
        // same order.
        const long long llValue = llFirst + static_cast<long long>(i) * m_iStepSize;
        const Vok_String kNumber(static_cast<int>(llValue));
        // An empty number text is treated as a failed build, like a node that could not be made.
        NodeInfo* pkNode = kNumber.IsEmpty() ? nullptr : NodeInfo::Make(this, NormalizeEntry(kNumber));
        if (pkNode == nullptr)
        {
            return false;
        }
        m_kNodes[(m_iStepSize > 0) ? (uiCount - 1 - i) : i] = pkNode;
    }
    // Fill-up, prefix and postfix can make texts that order otherwise.
    return SortNodes();
}

// A placeholder, so the wheel has an entry to select; it stays empty only when the heap refuses
// even this.
void CGUIWheel::AddEmptyRangeNode()
{
    NodeInfo* pkNode = NodeInfo::Make(this, "Empty Range");
    if ((pkNode != nullptr) && !m_kNodes.AddElement(pkNode, true))
    {
        delete pkNode;
    }
}

void CGUIWheel::CreateNodesFromRange()
{
    DeleteAllEntries();
    m_bRangeFailed = false;
    if (m_iStepSize != 0)
    {
        // A maximum below the minimum pulls the minimum down to it, which leaves a single value.
        if (m_iMaxValue < m_iMinValue)
        {
            m_iMinValue = m_iMaxValue;
        }
        // llabs allows negative steps. For example, 0 to 9 in steps of 2 gives 9 / 2 = 4, plus 1,
        // so 5 entries: 0, 2, 4, 6, 8.
        const unsigned long long ullCount =
            static_cast<unsigned long long>(llabs((static_cast<long long>(m_iMaxValue) - m_iMinValue) / m_iStepSize)) +
            1;
        // Every value of the range or none: a range the heap cannot hold is an
        // error, not a shorter wheel.
        if (!BuildRangeNodes(ullCount))
        {
            DeleteAllEntries();
            m_bRangeFailed = true;
            CGUITrace::Log("ERROR: ",
                           "CGUIWheel::CreateNodesFromRange: Not enough memory for the range from " +
                               Vok_String(m_iMinValue) + " to " + Vok_String(m_iMaxValue) + " in steps of " +
                               Vok_String(m_iStepSize) + ".\n",
                           kpcSource, Vok_String(__LINE__));
        }
    }
    if (m_kNodes.GetQuantity() == 0)
    {
        AddEmptyRangeNode();
    }
    // Clearing the flag makes SetCurrentNode select entry 0 and notify observers even if index 0
    // was selected before.
    m_bHasCurrentNode = false;
    SetCurrentNode(0);
}

const CGUIWheel::NodeInfo* CGUIWheel::GetSelectedNode() const
{
    // Null when nothing valid is selected; the callers hold this pointer across a change of the
    // list to recognise the same entry afterwards.
    return (m_bHasCurrentNode && (m_CurrentNodeIndex < m_kNodes.GetQuantity())) ? m_kNodes[m_CurrentNodeIndex]
                                                                                : nullptr;
}

void CGUIWheel::SelectAfterChange(unsigned int uiIndex, const NodeInfo* pkPrevious)
{
    if (uiIndex >= m_kNodes.GetQuantity())
    {
        return;
    }
    if ((pkPrevious != nullptr) && (*m_kNodes[uiIndex] == *pkPrevious))
    {
        // The same entry at its new place, or an equal one (the same text):
        // the data pool has its text already.
        m_bHasCurrentNode = true;
        m_CurrentNodeIndex = uiIndex;
        return;
    }
    // Clearing the flag means SetCurrentNode does not take its early return, so observers hear of
    // the new selection.
    m_bHasCurrentNode = false;
    SetCurrentNode(uiIndex);
}

void CGUIWheel::AddEntry(const Vok_String& kText, bool bSort)
{
    const NodeInfo* pkPrevious = GetSelectedNode();
    // The selected text is copied before the list changes, so the entry can be found again after
    // the sort.
    const Vok_String kSelected = GetCurrentValue();
    NodeInfo* pkNode = NodeInfo::Make(this, kText);
    // When the node or the larger list cannot be had, the list and the selection stay unchanged.
    if ((pkNode == nullptr) || !m_kNodes.SetQuantity(m_kNodes.GetQuantity() + 1, true))
    {
        delete pkNode;
        return;
    }
    // Moves every pointer one slot back, so the new entry lands at the front.
    for (unsigned int i = m_kNodes.GetQuantity() - 1; i > 0; --i)
    {
        m_kNodes[i] = m_kNodes[i - 1];
    }
    m_kNodes[0] = pkNode;
    if (bSort)
    {
        SortNodes();
    }
    // The selected entry is found again by its text, the front one when
    // none was selected.
    unsigned int uiIndex = 0;
    if (pkPrevious != nullptr)
    {
        for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
        {
            if (m_kNodes[i]->m_sNodeText == kSelected)
            {
                uiIndex = i;
                break;
            }
        }
    }
    SelectAfterChange(uiIndex, pkPrevious);
    AdjustSize();
}

// Removes only the first entry with this exact text, without normalising it. For example, with
// entry 3 selected, deleting entry 1 moves the selection to index 2.
void CGUIWheel::DeleteEntry(const Vok_String& kText)
{
    const NodeInfo* pkPrevious = GetSelectedNode();
    unsigned int uiIndex = (pkPrevious != nullptr) ? m_CurrentNodeIndex : 0;
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        if (m_kNodes[i]->m_sNodeText == kText)
        {
            if (m_kNodes[i] == pkPrevious)
            {
                // The selected entry goes: the front entry takes its place.
                pkPrevious = nullptr;
                uiIndex = 0;
            }
            else if (i < uiIndex)
            {
                --uiIndex;
            }
            delete m_kNodes[i];
            for (unsigned int j = i + 1; j < m_kNodes.GetQuantity(); ++j)
            {
                m_kNodes[j - 1] = m_kNodes[j];
            }
            m_kNodes.SetQuantity(m_kNodes.GetQuantity() - 1, true);
            break;
        }
    }
    if (m_kNodes.GetQuantity() == 0)
    {
        AddEmptyRangeNode();
    }
    // A deleted selection leaves pkPrevious null, so SelectAfterChange selects the front entry and
    // notifies observers.
    SelectAfterChange(uiIndex, pkPrevious);
    AdjustNodesRelativePositions();
}

int CGUIWheel::SearchEntry(const Vok_String& kText)
{
    // The search text is normalised first, so a plain number matches its padded, framed entry; -1
    // means no match.
    const Vok_String kNormal = NormalizeEntry(kText);
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        if (m_kNodes[i]->m_sNodeText == kNormal)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CGUIWheel::SetCurrentNode(unsigned int uiIndex)
{
    // Observers are told only of a real change; an index outside the list is ignored without a
    // message.
    if ((m_bHasCurrentNode && (uiIndex == m_CurrentNodeIndex)) || (m_kNodes.GetQuantity() == 0))
    {
        return;
    }
    if (uiIndex >= m_kNodes.GetQuantity())
    {
        return;
    }
    m_bHasCurrentNode = true;
    m_CurrentNodeIndex = uiIndex;
    NotifyValueObservers(CGUIValue(m_kNodes[uiIndex]->m_sNodeText, CGUIValue::VOK_STRING), 0, 0);
}

// Geometry

void CGUIWheel::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    // Counts the visible nodes again and lays the entries out for the new size.
    AdjustSize();
}

void CGUIWheel::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    AdjustSize();
}

namespace
{
// How many whole nodes of the size fit the length; a node of size 0 (or a
// size from a damaged record) gives an infinite or undefined quotient, which
// counts as none or as the most an unsigned count holds.
unsigned int NodesThatFit(float vLength, float vNodeSize)
{
    // For example, a length of 100 with nodes of 20 fits 5. A NaN or negative quotient fails the
    // first test and counts as 0.
    const float vCount = vLength / vNodeSize;
    if (!(vCount > 0.0f))
    {
        return 0;
    }
    // Quotients at or beyond this bound are clamped to the largest unsigned value, so the
    // conversion below stays in range.
    if (vCount >= 4294967040.0f)
    {
        return 0xFFFFFFFFu;
    }
    return static_cast<unsigned int>(vCount);
}
} // namespace

// m_vNodeX and m_vNodeY form the step from one node to the next: the node width across a
// horizontal wheel, or the node height down a vertical one.
void CGUIWheel::AdjustSize()
{
    if (m_eDirection == CGUICommonEnums::OR_VERTICAL)
    {
        m_uiNumOfVisibleNodes = NodesThatFit(GetHeight(), m_vNodeDefaultHeight);
        m_vNodeX = 0.0f;
        m_vNodeY = m_vNodeDefaultHeight;
    }
    else
    {
        m_uiNumOfVisibleNodes = NodesThatFit(GetWidth(), m_vNodeDefaultWidth);
        m_vNodeX = m_vNodeDefaultWidth;
        m_vNodeY = 0.0f;
    }
    AdjustNodesRelativePositions();
}

// Rebuilds a range wheel, gives every entry's text the current node size and centres the scroll
// position inside the current node. It then lays out and selects the streamed focussed value.
// Entries that came from AddEntry are kept when no range is used.
void CGUIWheel::AdaptWheel()
{
    if (m_bUseRange)
    {
        CreateNodesFromRange();
    }
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        m_kNodes[i]->m_pkGUIText->SetTextWidth(m_vNodeDefaultWidth);
        m_kNodes[i]->m_pkGUIText->SetTextHeight(m_vNodeDefaultHeight);
    }
    SetCurrentScrollPosForCurrentDirection(GetDefaultNodeSizeCurrentDirection() * 0.5f);
    AdjustSize();
    ScrollTo(m_kFocussedValue);
}

// Maps an entry to a pixel along the strip, with index 0 at the far end of each cycle. For
// example, with 5 entries of 20 pixels, index 4 with offset 10 gives 10 and index 0 gives 90.
// Cycle 1 adds 100 to either.
float CGUIWheel::IndexCycleOffsetToPixel(int iIndex, int iCycle, float vOffset) const
{
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    const float vCount = static_cast<float>(m_kNodes.GetQuantity());
    return static_cast<float>(iCycle) * vCount * vSize + (vCount - static_cast<float>(iIndex) - 1.0f) * vSize +
           vOffset;
}

// The inverse mapping, for example: 90 gives cycle 0 and a rest of 90, so 4.5 steps, which make 4,
// offset 10 and index 0. Then -10 gives a rest of -10, moved to 90 in cycle -1, so again index 0
// with offset 10.
void CGUIWheel::PixelToIndexCycleOffset(float vPixel, int& riIndex, int& riCycle, float& rvOffset) const
{
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    const int iCount = static_cast<int>(m_kNodes.GetQuantity());
    const float vCycleLength = static_cast<float>(iCount) * vSize;
    if ((iCount == 0) || !std::isfinite(vPixel))
    {
        riIndex = 0;
        riCycle = 0;
        rvOffset = vSize * 0.5f;
        return;
    }
    const float vCycles = std::trunc(vPixel / vCycleLength);
    // Cycle counts too large for an int count as 0; the step clamp below then keeps the index
    // inside the list.
    riCycle = (std::fabs(vCycles) < 1.0e6f) ? static_cast<int>(vCycles) : 0;
    float vRest = vPixel - static_cast<float>(riCycle) * vCycleLength;
    // A negative rest belongs to the cycle before (an exact negative multiple
    // stays in its own cycle, so the index never leaves the list).
    if (vRest < 0.0f)
    {
        vRest += vCycleLength;
        --riCycle;
    }
    // Entries too small for the row's length (a denormal size) give a
    // quotient beyond any count; it is clamped before it becomes an integer.
    const float vSteps = vRest / vSize;
    int iSteps = 0;
    if (vSteps >= static_cast<float>(iCount))
    {
        iSteps = iCount - 1;
    }
    else if (vSteps > 0.0f)
    {
        iSteps = static_cast<int>(vSteps);
    }
    rvOffset = vRest - static_cast<float>(iSteps) * vSize;
    riIndex = iCount - iSteps - 1;
}

// Index of the entry lying vDelta pixels along the strip from the current scroll position.
int CGUIWheel::GetNodeIndexInRelPos(float vDelta)
{
    int iIndex = 0;
    int iCycle = 0;
    float vOffset = 0.0f;
    PixelToIndexCycleOffset(IndexCycleOffsetToPixel(static_cast<int>(m_CurrentNodeIndex), 0,
                                                    GetCurrentScrollPosForCurrentDirection()) +
                                vDelta,
                            iIndex, iCycle, vOffset);
    return iIndex;
}

// Selects the focussed or the normal font and colour by whether this entry is the selected one. A
// colour bound to a global property passes that property to all four text colours; otherwise the
// fixed colour is used.
void CGUIWheel::PlaceNode(unsigned int uiIndex, float vX, float vY)
{
    CGUIText& rkText = *m_kNodes[uiIndex]->m_pkGUIText;
    rkText.SetRelXPos(vX);
    rkText.SetRelYPos(vY);
    const bool bSelected = m_bHasCurrentNode && (uiIndex == m_CurrentNodeIndex);
    rkText.SetFont(bSelected ? m_eFocussedEntryFont : m_eEntriesFont);
    const ColorValue_t kColor = GetColorProperty(bSelected ? INDEX_COLOR_FOCUSSEDENTRY : INDEX_COLOR_ENTRY);
    if (kColor.eType == CT_PROPERTY)
    {
        const GlobalProperty_t eProperty = static_cast<GlobalProperty_t>(kColor.iProperty);
        rkText.SetTextColor(eProperty, eProperty, eProperty, eProperty);
    }
    else
    {
        rkText.SetTextColor(kColor.uiColor, kColor.uiColor, kColor.uiColor, kColor.uiColor);
    }
}

void CGUIWheel::AdjustNodesRelativePositions()
{
    if (m_bCyclic)
    {
        AdjustNodesRelativePositionsCyclic();
    }
    else
    {
        AdjustNodesRelativePositionsNotCyclic();
    }
}

void CGUIWheel::AdjustNodesRelativePositionsCyclic()
{
    const unsigned int uiCount = m_kNodes.GetQuantity();
    if (!m_bHasCurrentNode || (m_CurrentNodeIndex >= uiCount))
    {
        CGUITrace::Log("ERROR: ", "CGUIWheel::AdjustNodesRelativePositionsCyclic() No valid current entry!\n",
                       kpcSource, Vok_String(__LINE__));
        return;
    }
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    const bool bVertical = (m_eDirection == CGUICommonEnums::OR_VERTICAL);
    // The layout starts one node before the control's centre along the wheel.
    float vX = bVertical ? 0.0f : (GetWidth() * 0.5f - vSize);
    float vY = bVertical ? (GetHeight() * 0.5f - vSize) : 0.0f;
    // Steps back about half the list, at most half the visible count when that count is not zero.
    // For example, 5 entries give 2, and 3 visible nodes cap that to 1. A positive scroll offset
    // shows one more node before the selection.
    unsigned int uiAbove = ((uiCount + 1) / 2) - 1;
    const unsigned int uiHalfVisible = m_uiNumOfVisibleNodes / 2;
    if ((uiHalfVisible != 0) && (uiAbove > uiHalfVisible))
    {
        uiAbove = uiHalfVisible;
    }
    if ((m_vCurrentScrollPosX > 0.0f) || (m_vCurrentScrollPosY > 0.0f))
    {
        ++uiAbove;
    }
    unsigned int uiIndex = m_CurrentNodeIndex;
    for (unsigned int i = 0; i < uiAbove; ++i)
    {
        uiIndex = (uiIndex == 0) ? (uiCount - 1) : (uiIndex - 1);
        vX -= m_vNodeX;
        vY -= m_vNodeY;
    }
    // Places every entry once, moving forward from the first shown and wrapping from the last
    // index to 0.
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        PlaceNode(uiIndex, vX + m_vCurrentScrollPosX, vY + m_vCurrentScrollPosY);
        vX += m_vNodeX;
        vY += m_vNodeY;
        uiIndex = (uiIndex + 1 == uiCount) ? 0 : (uiIndex + 1);
    }
    InvalidateArea();
}

void CGUIWheel::AdjustNodesRelativePositionsNotCyclic()
{
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    const bool bVertical = (m_eDirection == CGUICommonEnums::OR_VERTICAL);
    // Each entry sits at its distance in nodes from the selected one, plus the overscroll space
    // and the scroll offset. For example, a 100-pixel height with 20-pixel nodes gives a base of
    // 30, so entry 0 with entry 2 selected sits at -40 + 30 + scroll.
    const float vHalf = (bVertical ? GetHeight() : GetWidth()) * 0.5f - vSize;
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        const float vPos = m_vAdditionalSpace +
                           (static_cast<float>(i) - static_cast<float>(m_CurrentNodeIndex)) * vSize + vHalf +
                           GetCurrentScrollPosForCurrentDirection();
        PlaceNode(i, bVertical ? 0.0f : vPos, bVertical ? vPos : 0.0f);
    }
    InvalidateArea();
}

void CGUIWheel::AdjustCurrentScrollPosAndNode(float vDelta)
{
    int iIndex = 0;
    int iCycle = 0;
    float vOffset = 0.0f;
    PixelToIndexCycleOffset(IndexCycleOffsetToPixel(static_cast<int>(m_CurrentNodeIndex), 0,
                                                    GetCurrentScrollPosForCurrentDirection()) +
                                vDelta,
                            iIndex, iCycle, vOffset);
    // On a wheel that is not cyclic, a drag past either end changes neither the selection nor the
    // scroll; only the layout is redone.
    if (!m_bCyclic && (iCycle != 0))
    {
        AdjustNodesRelativePositions();
        return;
    }
    SetCurrentNode(static_cast<unsigned int>(iIndex));
    SetCurrentScrollPosForCurrentDirection(vOffset);
    AdjustNodesRelativePositions();
}

// Selection

void CGUIWheel::ScrollTo(unsigned int uiIndex)
{
    // Already selected means nothing to do, and a running animation is left alone.
    if (m_bHasCurrentNode && (uiIndex == m_CurrentNodeIndex))
    {
        return;
    }
    StopScrollingAnimation();
    // An index outside the list still stops the animation but changes nothing else.
    if (uiIndex >= m_kNodes.GetQuantity())
    {
        return;
    }
    SetCurrentNode(uiIndex);
    SetCurrentScrollPosForCurrentDirection(GetDefaultNodeSizeCurrentDirection() * 0.5f);
    AdjustNodesRelativePositions();
}

void CGUIWheel::ScrollTo(const Vok_String& kText)
{
    if (m_bHasCurrentNode && (kText == GetCurrentValue()))
    {
        return;
    }
    StopScrollingAnimation();
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        if (m_kNodes[i]->m_sNodeText == kText)
        {
            SetCurrentNode(i);
            break;
        }
    }
    // Without a matching text, the selection stays as it was but is re-centred.
    SetCurrentScrollPosForCurrentDirection(GetDefaultNodeSizeCurrentDirection() * 0.5f);
    AdjustNodesRelativePositions();
}

void CGUIWheel::ScrollToAnimated(unsigned int uiIndex)
{
    const unsigned int uiCount = m_kNodes.GetQuantity();
    if ((uiCount == 0) || (uiIndex >= uiCount))
    {
        return;
    }
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    m_iAniStartNodeIndex = static_cast<int>(m_CurrentNodeIndex);
    m_iAniStartNodeCycle = 0;
    m_vAniStartScrollPos = GetCurrentScrollPosForCurrentDirection();
    const float vStart = IndexCycleOffsetToPixel(m_iAniStartNodeIndex, 0, m_vAniStartScrollPos);
    // Distance in pixels from the current position to the centre of the target entry.
    float vD = IndexCycleOffsetToPixel(static_cast<int>(uiIndex), 0, vSize * 0.5f) - vStart;
    const float vCycle = static_cast<float>(uiCount) * vSize;
    // A cyclic wheel goes the shorter way round. For example, with 10 entries of 20 pixels a cycle
    // is 200, so a distance of 160 becomes -40.
    if (m_bCyclic && (std::fabs(vD) > vCycle * 0.5f))
    {
        vD = (vD > 0.0f) ? (vD - vCycle) : (vD + vCycle);
    }
    PixelToIndexCycleOffset(vStart + vD, m_iAniTargetNodeIndex, m_iAniTargetNodeCycle, m_vAniTargetScrollPos);
    // The target is always the entry's centre, whatever offset the mapping returned.
    m_vAniTargetScrollPos = vSize * 0.5f;
    if (!m_bCyclic)
    {
        m_iAniTargetNodeIndex = static_cast<int>(uiIndex);
        m_iAniTargetNodeCycle = 0;
    }
    m_eEasingTypeCurrent = m_eEasingTypeNormal;
    m_vEasingDurationCurrent = m_vEasingDurationNormal;
    StartScrollingAnimation();
}

void CGUIWheel::ScrollToAnimated(const Vok_String& kText)
{
    if (m_bHasCurrentNode && (kText == GetCurrentValue()))
    {
        return;
    }
    unsigned int uiIndex = 0;
    // Without a matching text, the animation goes to entry 0.
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        if (m_kNodes[i]->m_sNodeText == kText)
        {
            uiIndex = i;
            break;
        }
    }
    ScrollToAnimated(uiIndex);
}

bool CGUIWheel::SetValue(const CGUIValue& kValue)
{
    // While the user drags this wheel, values from outside are accepted but not shown.
    if (CGUIComponentManager::GetInstance().GetEventHandler().GetDraggedObject() == this)
    {
        return true;
    }
    if (m_bAnimatedUpdate)
    {
        ScrollToAnimated(kValue.ToString());
    }
    else
    {
        ScrollTo(kValue.ToString());
    }
    return true;
}

// Animation

void CGUIWheel::StartScrollingAnimation()
{
    m_kSnap.Start(this);
}

void CGUIWheel::StopScrollingAnimation()
{
    m_kSnap.Stop(this);
}

// Ignores the time step it is given. The position comes from the snap clock's elapsed time, eased
// between the start pixel and the target pixel.
void CGUIWheel::DoAnimate(const float&)
{
    const unsigned int uiElapsed = m_kSnap.Elapsed();
    const float vFrom = IndexCycleOffsetToPixel(m_iAniStartNodeIndex, m_iAniStartNodeCycle, m_vAniStartScrollPos);
    const float vTo = IndexCycleOffsetToPixel(m_iAniTargetNodeIndex, m_iAniTargetNodeCycle, m_vAniTargetScrollPos);
    const float vPixel =
        CGUISnapAnimation::Position(m_eEasingTypeCurrent, uiElapsed, vFrom, vTo, m_vEasingDurationCurrent);
    int iIndex = 0;
    int iCycle = 0;
    float vOffset = 0.0f;
    PixelToIndexCycleOffset(vPixel, iIndex, iCycle, vOffset);
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    // Beyond either end of a wheel that is not cyclic, the selection holds and a one-node gap on
    // that side shows the overscroll.
    if (m_bCyclic || (iCycle == 0))
    {
        m_vAdditionalSpace = 0.0f;
        SetCurrentNode(static_cast<unsigned int>(iIndex));
    }
    else
    {
        m_vAdditionalSpace = (iCycle < 0) ? -vSize : vSize;
    }
    SetCurrentScrollPosForCurrentDirection(vOffset);
    AdjustNodesRelativePositions();
    // The final step is drawn before the snap stops, so the wheel rests on the target.
    if (CGUISnapAnimation::IsOver(m_vEasingDurationCurrent, uiElapsed))
    {
        StopScrollingAnimation();
    }
}

void CGUIWheel::OnColorPropertyChange()
{
    InvalidateArea();
}

// Input

bool CGUIWheel::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    m_kDragStart = CGUIPoint(vAbsX, vAbsY);
    m_uiDragStarted = Now();
    // Stops a running animation so the wheel holds still under the press.
    StopScrollingAnimation();
    return true;
}

bool CGUIWheel::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    // Restarting the clock on every step lets DoDragEnd tell how long ago the last movement was.
    m_kSnap.RestartClock();
    AdjustCurrentScrollPosAndNode((m_eDirection == CGUICommonEnums::OR_VERTICAL) ? vDeltaY : vDeltaX);
    return true;
}

bool CGUIWheel::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    const unsigned int uiNow = Now();
    float vSpeed = 0.0f;
    const unsigned int uiPressed = uiNow - m_uiDragStarted;
    // A press and release in the same millisecond has no measurable speed.
    // The snap's clock restarted with the last drag step.
    if (((uiNow - m_kSnap.GetClockStart()) < 100) && (uiPressed != 0))
    {
        const float vDistance = (m_eDirection == CGUICommonEnums::OR_VERTICAL) ? (vAbsY - m_kDragStart.m_vY)
                                                                               : (vAbsX - m_kDragStart.m_vX);
        vSpeed = vDistance / static_cast<float>(uiPressed) * 1000.0f;
    }
    if (m_kNodes.GetQuantity() == 0)
    {
        return true;
    }
    const float vSize = GetDefaultNodeSizeCurrentDirection();
    m_iAniStartNodeIndex = static_cast<int>(m_CurrentNodeIndex);
    m_iAniStartNodeCycle = 0;
    m_vAniStartScrollPos = GetCurrentScrollPosForCurrentDirection();
    const float vStart = IndexCycleOffsetToPixel(m_iAniStartNodeIndex, 0, m_vAniStartScrollPos);
    // The fling carries on by the speed times a fixed factor of 0.28125, so 300 gives about 84
    // pixels, and the target is that entry's centre.
    PixelToIndexCycleOffset(vStart + vSpeed * 0.25f * 0.5f * 2.25f, m_iAniTargetNodeIndex, m_iAniTargetNodeCycle,
                            m_vAniTargetScrollPos);
    m_vAniTargetScrollPos = vSize * 0.5f;
    m_eEasingTypeCurrent = m_eEasingTypeNormal;
    m_vEasingDurationCurrent = m_vEasingDurationNormal;
    // Past an end of a wheel that is not cyclic, the target is clamped to the first or last entry.
    // Running back from overscroll uses the back easing.
    if (!m_bCyclic)
    {
        if (m_iAniTargetNodeCycle > 0)
        {
            m_iAniTargetNodeIndex = 0;
        }
        else if (m_iAniTargetNodeCycle < 0)
        {
            m_iAniTargetNodeIndex = static_cast<int>(m_kNodes.GetQuantity()) - 1;
        }
        if ((m_iAniTargetNodeCycle != 0) || (m_vAdditionalSpace != 0.0f))
        {
            m_eEasingTypeCurrent = m_eEasingTypeBack;
            m_vEasingDurationCurrent = m_vEasingDurationBack;
        }
        m_iAniTargetNodeCycle = 0;
    }
    StartScrollingAnimation();
    return true;
}

bool CGUIWheel::DoClick(const float& vAbsX, const float& vAbsY)
{
    // Distance from the control's centre to the click, signed so that it matches the pixel
    // direction of the strip.
    const float vDelta = (m_eDirection == CGUICommonEnums::OR_VERTICAL)
                             ? (GetAbsYPos() + GetHeight() * 0.5f - vAbsY)
                             : (GetAbsXPos() + GetWidth() * 0.5f - vAbsX);
    ScrollToAnimated(static_cast<unsigned int>(GetNodeIndexInRelPos(vDelta)));
    return true;
}

// Drawing

bool CGUIWheel::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    // The nine-patch background is drawn first, then each entry's text over it.
    rkGfx.BlitImgNinePatch(m_eBGImage, GetAbsRect(), m_kNinePatch, m_ubAlpha);
    for (unsigned int i = 0; i < m_kNodes.GetQuantity(); ++i)
    {
        m_kNodes[i]->m_pkGUIText->PrintText();
    }
    return false;
}

// Streaming

void CGUIWheel::ReadFromStream()
{
    // Old fonts and image are given back before the read; the new ones are requested only after
    // every field has been read.
    FreeResources();
    const unsigned int iVersion = ReadStreamingHeader(WHEEL_CLASS_VERSION, 0);
    CGUIObject::ReadFromStream();
    // Fields by version: 2 adds digit formatting, 3 the comment tags, 4 the name Orientation, 5
    // the nine-patch, 6 property colours and 7 AnimatedUpdate. Version 0 reads only the base
    // object.
    if (iVersion >= 1)
    {
        CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
        if (iVersion >= 3)
        {
            rkReader.DeleteCommentTag("GUIWheel");
        }
        // The IDs are taken over only where they are requested, so the wheel
        // never holds an ID it did not request.
        const ImageResource_t eBGImage = rkReader.ReadImageID("BackgroundImageID");
        if (iVersion >= 5)
        {
            m_kNinePatch.ReadFromStream();
        }
        m_eDirection = static_cast<CGUICommonEnums::Orientation_t>(
            rkReader.ReadUInt((iVersion >= 4) ? "Orientation" : "WheelDirection") & 0xFF);
        m_eEasingTypeNormal = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType") & 0xFF);
        m_vEasingDurationNormal = static_cast<float>(rkReader.ReadInt("EasingDuration"));
        if (iVersion >= 7)
        {
            m_bAnimatedUpdate = rkReader.ReadBool("AnimatedUpdate");
        }
        const FontResource_t eEntriesFont = rkReader.ReadFontID("EntriesFontID");
        ReadColorProperty(INDEX_COLOR_ENTRY, "EntriesFontColor", iVersion >= 6);
        const FontResource_t eFocussedEntryFont = rkReader.ReadFontID("FocussedEntryFontID");
        if (iVersion >= 6)
        {
            SetColorProperty(INDEX_COLOR_FOCUSSEDENTRY, rkReader.ReadColor("FocussedEntryFontColor"));
        }
        else
        {
            SetColorProperty(INDEX_COLOR_FOCUSSEDENTRY,
                             static_cast<unsigned int>(rkReader.ReadHex("FocussedEntryFontColor")));
        }
        const float vWidth = rkReader.ReadFloat("EntryWidth");
        const float vHeight = rkReader.ReadFloat("EntryHeight");
        SetDefaultNodeSize(vWidth, vHeight);
        m_kFocussedValue = rkReader.ReadString("FocussedValue");
        m_bCyclic = rkReader.ReadBool("Cyclic");
        m_bUseRange = rkReader.ReadBool("UseRange");
        m_iMinValue = rkReader.ReadInt("MinValue");
        m_iMaxValue = rkReader.ReadInt("MaxValue");
        m_iStepSize = rkReader.ReadInt("StepSize");
        if (iVersion >= 2)
        {
            m_iMinDigitNumber = rkReader.ReadInt("MinimalNumberOfDigits");
            m_kFillupString = rkReader.ReadString("FillUpString");
            m_kPrefixString = rkReader.ReadString("PrefixString");
            m_kPostfixString = rkReader.ReadString("PostfixString");
            m_bFillFromBegin = rkReader.ReadBool("FillUpFromBeginOfText");
        }
        if (iVersion >= 3)
        {
            rkReader.DeleteCommentTag("/GUIWheel");
        }
        m_eEntriesFont = eEntriesFont;
        m_eFocussedEntryFont = eFocussedEntryFont;
        m_eRequestedEntriesFont = eEntriesFont;
        m_eRequestedFocussedEntryFont = eFocussedEntryFont;
        m_eBGImage = eBGImage;
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.RequestFontResource(m_eRequestedEntriesFont);
        rkResources.RequestFontResource(m_eRequestedFocussedEntryFont);
        CGUIControlHelper::RequestImage(m_eBGImage);
    }
    // Rebuilds entries, sizes and selection from the fields just read, even when the stream held
    // only the base object.
    AdaptWheel();
    // A range that could not be built fails the read: the load drops the
    // wheel as it drops any object it could not read.
    if (m_bUseRange && m_bRangeFailed)
    {
        throw CGUIStreamingException("", CGUIStreamReader::GetInstance().GetCurLine(), "", "");
    }
}

// Always writes the newest layout with every field, in the order ReadFromStream expects from
// version 7 on.
void CGUIWheel::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, "ControlClassID", GUI_WHEEL, WHEEL_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIWheel");
    rkWriter.WriteImageID(m_eBGImage, "BackgroundImageID");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteUInt(static_cast<unsigned>(m_eDirection), "Orientation");
    rkWriter.WriteInt(static_cast<int>(m_eEasingTypeNormal), "EasingType");
    rkWriter.WriteInt(static_cast<int>(m_vEasingDurationNormal), "EasingDuration");
    rkWriter.WriteBool(m_bAnimatedUpdate, "AnimatedUpdate");
    rkWriter.WriteFontID(m_eEntriesFont, "EntriesFontID");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_ENTRY), "EntriesFontColor");
    rkWriter.WriteFontID(m_eFocussedEntryFont, "FocussedEntryFontID");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_FOCUSSEDENTRY), "FocussedEntryFontColor");
    rkWriter.WriteFloat(m_vNodeDefaultWidth, "EntryWidth");
    rkWriter.WriteFloat(m_vNodeDefaultHeight, "EntryHeight");
    rkWriter.WriteString(m_kFocussedValue, "FocussedValue");
    rkWriter.WriteBool(m_bCyclic, "Cyclic");
    rkWriter.WriteBool(m_bUseRange, "UseRange");
    rkWriter.WriteInt(m_iMinValue, "MinValue");
    rkWriter.WriteInt(m_iMaxValue, "MaxValue");
    rkWriter.WriteInt(m_iStepSize, "StepSize");
    rkWriter.WriteInt(m_iMinDigitNumber, "MinimalNumberOfDigits");
    rkWriter.WriteString(m_kFillupString, "FillUpString");
    rkWriter.WriteString(m_kPrefixString, "PrefixString");
    rkWriter.WriteString(m_kPostfixString, "PostfixString");
    rkWriter.WriteBool(m_bFillFromBegin, "FillUpFromBeginOfText");
    rkWriter.WriteCommentTag("/GUIWheel");
    WriteStreamingFooter(bWriteClassID);
}
