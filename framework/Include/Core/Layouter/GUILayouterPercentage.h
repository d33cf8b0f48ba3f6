// Places and sizes an object as fractions of its parent's size.
#ifndef GUILAYOUTERPERCENTAGE_H
#define GUILAYOUTERPERCENTAGE_H

#include "GUILayouter.h"

class CGUILayouterPercentage : public CGUILayouter
{
public:
    static constexpr unsigned PERCENTAGE_LAYOUTER_CLASS_VERSION = 1;

    // Fractions of the parent's size; a negative one leaves that value alone.
    CGUILayouterPercentage(CGUIObject* pkObject = nullptr, float vXPosPercentage = -1.0f,
                           float vYPosPercentage = -1.0f, float vWidthPercentage = -1.0f,
                           float vHeightPercentage = -1.0f);
    void SetLayoutParameters(float vXPosPercentage, float vYPosPercentage, float vWidthPercentage,
                             float vHeightPercentage);

    bool IsDependentOnParentSize() override { return true; }
    void DoLayout(const eMovedEdges_t eMovedEdges) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    float m_vXPosPercentage;
    float m_vYPosPercentage;
    float m_vWidthPercentage;
    float m_vHeightPercentage;
};

#endif
