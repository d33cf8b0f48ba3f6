// Stacks the visible children of a composite from one side, with a border and
// a gap, and fits the composite around them.
#ifndef GUILAYOUTERREPOSITION_H
#define GUILAYOUTERREPOSITION_H

#include "GUIGroupLayouter.h"
#include "GUILayoutHelper.h"

class CGUICompositeObject;

class CGUILayouterReposition : public CGUIGroupLayouter
{
public:
    static constexpr unsigned REPOSITION_LAYOUTER_CLASS_VERSION = 3;

    // Border 0, resize on; lays out at once.
    CGUILayouterReposition(CGUICompositeObject* pkObject = nullptr,
                           CGUILayoutHelper::RepositionAlignment_t eBasePoint =
                               CGUILayoutHelper::REPOSITION_ALIGN_INVALID,
                           float vGap = 0.0f, bool bTakeOverParentLayout = false);

    void SetBasePoint(CGUILayoutHelper::RepositionAlignment_t eBasePoint) { m_eBasePoint = eBasePoint; }
    void SetBorder(float vBorder) { m_vBorder = vBorder; }
    void SetGap(float vGap) { m_vGap = vGap; }
    float GetGap() const { return m_vGap; }
    void SetResizeObject(bool bResize) { m_bResizeObject = bResize; }

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

protected:
    void Arrange(CGUICompositeObject* pkComposite) override;

private:
    CGUILayoutHelper::RepositionAlignment_t m_eBasePoint;
    float m_vGap;
    float m_vBorder;
    bool m_bResizeObject;
};

#endif
