// A value picker drawn as a spinning drum: a row (or column) of entries with
// the selected one in the middle. Entries come from an integer range or are
// added as strings. Dragging turns the row, a flick keeps it turning with an
// easing curve until it rests centred on an entry, a tap brings the tapped
// entry to the middle. A cyclic row wraps round; a bounded one bounces back at
// its ends. The selection is reported to the data pool and taken from it.
#ifndef GUIWHEEL_H
#define GUIWHEEL_H

#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIEasing.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIObject.h"
#include "GUIPoint.h"
#include "GUISnapAnimation.h"
#include "Vok_String.h"
#include "Vok_TArray.h"

class CGUIText;

class CGUIWheel : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr Vok_UInt INDEX_COLOR_ENTRY = 0;
    static constexpr Vok_UInt INDEX_COLOR_FOCUSSEDENTRY = 1;

    // One entry: its text and the text object that draws it (owned).
    class NodeInfo
    {
    public:
        NodeInfo(CGUIWheel* pkWheel, const Vok_String& kText);
        ~NodeInfo();
        // A new entry with its text object, or null when the heap cannot hold
        // all of it.
        static NodeInfo* Make(CGUIWheel* pkWheel, const Vok_String& kText);
        bool operator==(const NodeInfo& rkOther) const { return m_sNodeText == rkOther.m_sNodeText; }

        Vok_String m_sNodeText;
        CGUIText* m_pkGUIText;

    private:
        NodeInfo(const NodeInfo&);
        NodeInfo& operator=(const NodeInfo&);
    };

    CGUIWheel();
    ~CGUIWheel() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool IsHighlightable() const override { return false; }
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;

    // The operations the wheel appends, declared in the order of their slots
    // (the overrides of the animatable's and the colour observer's operations
    // take slots of the wheel's own among them), public and protected mixed.

    // Rebuilds range entries, recomputes the size, positions the entries and
    // selects the focussed value.
    virtual void AdaptWheel();
    virtual void AddEntry(const Vok_String& kText, bool bSort);
    virtual void DeleteEntry(const Vok_String& kText);
    virtual void DeleteAllEntries();
    virtual void ScrollTo(unsigned int uiIndex);
    virtual void ScrollTo(const Vok_String& kText);
    virtual void ScrollToAnimated(unsigned int uiIndex);
    virtual void ScrollToAnimated(const Vok_String& kText);
    virtual unsigned int GetCurrentIndex() const { return m_CurrentNodeIndex; }
    virtual const Vok_String& GetCurrentValue() const;
    // The index of the first entry whose text is the normalised text; -1 when none.
    virtual int SearchEntry(const Vok_String& kText);
    void DoAnimate(const float& vTimes = 1.0f) override;
    virtual Vok_String NormalizeEntry(const Vok_String& kText) const;
    void OnColorPropertyChange() override;

protected:
    // Builds every value of the range, or, when the heap cannot hold them all,
    // logs an ERROR and leaves only the "Empty Range" entry (a read of the
    // wheel then fails).
    virtual void CreateNodesFromRange();
    virtual void AdjustNodesRelativePositions();
    virtual void AdjustNodesRelativePositionsCyclic();
    virtual void AdjustNodesRelativePositionsNotCyclic();
    virtual void AdjustCurrentScrollPosAndNode(float vDelta);
    virtual void AdjustSize();
    // The index at the selected entry's pixel plus the delta.
    virtual int GetNodeIndexInRelPos(float vDelta);
    virtual void SetCurrentNode(unsigned int uiIndex);

public:
    // The selected index, as GetCurrentIndex.
    virtual unsigned int GetCurrentNode() const { return m_CurrentNodeIndex; }
    virtual float GetCurrentScrollPosForCurrentDirection() const;

protected:
    virtual void SetCurrentScrollPosForCurrentDirection(float vPos);
    virtual float GetDefaultNodeSizeCurrentDirection() const;

public:
    // A width or height of 0 or less becomes 1.
    virtual void SetDefaultNodeSize(float vWidth, float vHeight);

protected:
    virtual void StartScrollingAnimation();
    virtual void StopScrollingAnimation();
    virtual void PixelToIndexCycleOffset(float vPixel, int& riIndex, int& riCycle, float& rvOffset) const;
    virtual float IndexCycleOffsetToPixel(int iIndex, int iCycle, float vOffset) const;

public:
    void SetMinValue(int iValue) { m_iMinValue = iValue; }
    void SetMaxValue(int iValue) { m_iMaxValue = iValue; }
    void SetStepSize(int iValue) { m_iStepSize = iValue; }
    void SetMinDigitNumber(int iValue) { m_iMinDigitNumber = iValue; }
    void SetFillupString(const Vok_String& kText) { m_kFillupString = kText; }
    void SetPrefixString(const Vok_String& kText) { m_kPrefixString = kText; }
    void SetPostfixString(const Vok_String& kText) { m_kPostfixString = kText; }
    void SetFocussedValue(const Vok_String& kText) { m_kFocussedValue = kText; }
    void SetCyclic(bool bCyclic) { m_bCyclic = bCyclic; }
    void SetUseRange(bool bUseRange) { m_bUseRange = bUseRange; }
    void SetAnimatedUpdate(bool bAnimated) { m_bAnimatedUpdate = bAnimated; }
    void SetDirection(CGUICommonEnums::Orientation_t eDirection) { m_eDirection = eDirection; }
    // Fonts given in code are not requested by the wheel (its entries' texts
    // request the font they show) and not given back by it.
    void SetEntriesFont(FontResource_t eFont) { m_eEntriesFont = eFont; }
    void SetFocussedEntryFont(FontResource_t eFont) { m_eFocussedEntryFont = eFont; }
    void SetEntriesColor(unsigned int uiColor) { SetColorProperty(INDEX_COLOR_ENTRY, uiColor); }
    void SetFocussedEntryColor(unsigned int uiColor) { SetColorProperty(INDEX_COLOR_FOCUSSEDENTRY, uiColor); }
    // The entries take the property's colour from their next positioning on.
    void SetEntriesColor(GlobalProperty_t eColor) { SetColorProperty(INDEX_COLOR_ENTRY, eColor); }
    void SetFocussedEntryColor(GlobalProperty_t eColor) { SetColorProperty(INDEX_COLOR_FOCUSSEDENTRY, eColor); }
    void SetEasing(CGUIEasing::EasingType_t eType, float vDuration);
    unsigned int GetNumberOfEntries() const { return m_kNodes.GetQuantity(); }
    const NodeInfo* GetNode(unsigned int uiIndex) const;
    // The entries, front (index 0) first.
    const Vok_TArray<NodeInfo*>& GetNodes() const { return m_kNodes; }
    bool IsCyclic() const { return m_bCyclic; }
    CGUICommonEnums::Orientation_t GetDirection() const { return m_eDirection; }
    CGUIEasing::EasingType_t GetCurrentEasingType() const { return m_eEasingTypeCurrent; }
    float GetCurrentEasingDuration() const { return m_vEasingDurationCurrent; }
    int GetAnimationTargetIndex() const { return m_iAniTargetNodeIndex; }
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }

protected:
    // The range's ullCount entries, sorted; false, with the list to be
    // emptied by the caller, when the heap cannot hold them.
    bool BuildRangeNodes(unsigned long long ullCount);
    void AddEmptyRangeNode();
    // False, with the order unchanged, without the memory to sort.
    bool SortNodes();
    void PlaceNode(unsigned int uiIndex, float vX, float vY);
    // Gives back the fonts and the image the last record brought, and holds
    // none.
    void FreeResources();
    // The selected entry, or null when none is.
    const NodeInfo* GetSelectedNode() const;
    // Selects the entry at the index after the list changed; the data pool
    // hears of it only when it differs from the entry selected before
    // (entries with equal texts are equal).
    void SelectAfterChange(unsigned int uiIndex, const NodeInfo* pkPrevious);

    Vok_TArray<NodeInfo*> m_kNodes;
    // The last range could not be built.
    bool m_bRangeFailed;
    bool m_bHasCurrentNode;
    unsigned int m_CurrentNodeIndex;
    float m_vCurrentScrollPosX;
    float m_vCurrentScrollPosY;
    int m_iAniStartNodeIndex;
    int m_iAniStartNodeCycle;
    float m_vAniStartScrollPos;
    int m_iAniTargetNodeIndex;
    int m_iAniTargetNodeCycle;
    float m_vAniTargetScrollPos;
    float m_vNodeDefaultWidth;
    float m_vNodeDefaultHeight;
    bool m_bCyclic;
    bool m_bUseRange;
    int m_iMinValue;
    int m_iMaxValue;
    int m_iStepSize;
    int m_iMinDigitNumber;
    Vok_String m_kFillupString;
    Vok_String m_kPrefixString;
    Vok_String m_kPostfixString;
    bool m_bFillFromBegin;
    CGUISnapAnimation m_kSnap;
    unsigned int m_uiDragStarted;
    CGUIPoint m_kDragStart;
    ImageResource_t m_eBGImage;
    CGUICommonEnums::Orientation_t m_eDirection;
    CGUIEasing::EasingType_t m_eEasingTypeCurrent;
    CGUIEasing::EasingType_t m_eEasingTypeNormal;
    CGUIEasing::EasingType_t m_eEasingTypeBack;
    float m_vEasingDurationCurrent;
    float m_vEasingDurationNormal;
    float m_vEasingDurationBack;
    FontResource_t m_eEntriesFont;
    FontResource_t m_eFocussedEntryFont;
    // The fonts the last record brought, each held with one request. Fonts set
    // in code are not requested, so they are not given back either.
    FontResource_t m_eRequestedEntriesFont;
    FontResource_t m_eRequestedFocussedEntryFont;
    Vok_String m_kFocussedValue;
    float m_vNodeX;
    float m_vNodeY;
    unsigned int m_uiNumOfVisibleNodes;
    float m_vAdditionalSpace;
    CGUINinePatch m_kNinePatch;
    bool m_bAnimatedUpdate;

private:
    static constexpr Vok_UInt WHEEL_CLASS_VERSION = 7;
};

#endif
