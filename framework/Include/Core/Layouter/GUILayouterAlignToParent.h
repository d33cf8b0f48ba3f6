// Aligns an object to the left, centre or right (top, centre or bottom) of its
// parent, and snaps it back whenever its own position or size changes.
#ifndef GUILAYOUTERALIGNTOPARENT_H
#define GUILAYOUTERALIGNTOPARENT_H

#include "GUILayouter.h"

class CGUILayouterAlignToParent : public CGUILayouter
{
public:
    enum HorizontalAlignment_t : Vok_UByte
    {
        ALIGN_H_LEFT = 1,
        ALIGN_H_CENTER = 2,
        ALIGN_H_RIGHT = 3,
        ALIGN_H_NONE = 4
    };
    enum VerticalAlignment_t : Vok_UByte
    {
        ALIGN_V_TOP = 1,
        ALIGN_V_CENTER = 2,
        ALIGN_V_BOTTOM = 3,
        ALIGN_V_NONE = 4
    };
    static constexpr unsigned ALIGNTOPARENT_LAYOUTER_CLASS_VERSION = 1;

    explicit CGUILayouterAlignToParent(CGUIObject* pkObject = nullptr);
    void SetAlignment(const HorizontalAlignment_t& eHorizontal, const VerticalAlignment_t& eVertical);

    bool IsDependentOnParentSize() override { return false; }
    void DoLayout(const eMovedEdges_t eMovedEdges) override;
    void InitLayouter(const eMovedEdges_t eMovedEdges) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    HorizontalAlignment_t m_eHorizontalAlignment;
    VerticalAlignment_t m_eVerticalAlignment;
};

#endif
