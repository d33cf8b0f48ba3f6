// Keeps an object at fixed distances from the edges of its parent that it is
// anchored to, or its centre at the same fraction of the parent's size.
#ifndef GUILAYOUTERANCHOR_H
#define GUILAYOUTERANCHOR_H

#include "GUILayouter.h"

class CGUILayouterAnchor : public CGUILayouter
{
public:
    enum Anchors_t : Vok_UByte
    {
        ANCHOR_TOP = 1,
        ANCHOR_BOTTOM = 2,
        ANCHOR_LEFT = 4,
        ANCHOR_RIGHT = 8
    };
    static constexpr unsigned ANCHOR_LAYOUTER_CLASS_VERSION = 1;

    explicit CGUILayouterAnchor(CGUIObject* pkObject = nullptr);

    void SetAnchors(const unsigned char& ubAnchors);
    void SetAnchors(bool bTop, bool bBottom, bool bLeft, bool bRight);
    unsigned char GetAnchors() const { return m_ubAnchors; }

    bool IsDependentOnParentSize() override { return true; }
    void DoLayout(const eMovedEdges_t eMovedEdges) override;
    void InitLayouter(const eMovedEdges_t eMovedEdges) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    float m_vDistanceBottom;
    float m_vDistanceRight;
    float m_vXFactor;
    float m_vYFactor;
    unsigned char m_ubAnchors;
};

#endif
