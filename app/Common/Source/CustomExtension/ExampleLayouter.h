// Example of an application layouter: centres its object in its parent,
// horizontally, vertically or both.
#ifndef EXAMPLELAYOUTER_H
#define EXAMPLELAYOUTER_H

#include "GUILayouter.h"

class ExampleLayouter : public CGUILayouter
{
public:
    static constexpr unsigned EXAMPLE_LAYOUTER_CLASS_VERSION = 2;
    static constexpr unsigned EXAMPLE_LAYOUTER_CLASS_MIN_VERSION = 1;
    static bool ms_bInitialized;

    ExampleLayouter(bool bHorizontal, bool bVertical, CGUIObject* pkObject);
    static CGUILayouter* Create();

    bool IsDependentOnParentSize() override;
    void DoLayout(const eMovedEdges_t eMovedEdges) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    bool m_bHorizontal;
    bool m_bVertical;
};

#endif
