// A composite that lines its children up from a base point with a gap
// between them and a border at the ends, when it reads its record and when
// asked.
#ifndef GUIREPOSITIONCOMPOSITEOBJECT_H
#define GUIREPOSITIONCOMPOSITEOBJECT_H

#include "GUICompositeObject.h"
#include "GUILayoutHelper.h"

class CGUIRepositionCompositeObject : public CGUICompositeObject
{
public:
    static constexpr unsigned REPOSITION_CLASS_VERSION = 3;
    static constexpr unsigned REPOSITION_CLASS_MIN_VERSION = 0;

    CGUIRepositionCompositeObject();
    CGUIRepositionCompositeObject(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                  const float& vWidth, const float& vHeight,
                                  CGUILayoutHelper::RepositionAlignment_t eBasePoint, const float& vGap,
                                  const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIRepositionCompositeObject() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Stacks the children from the base point and fits the composite to them.
    void RepositionChildren();
    void SetBasePoint(CGUILayoutHelper::RepositionAlignment_t eBasePoint) { m_eBasePoint = eBasePoint; }
    CGUILayoutHelper::RepositionAlignment_t GetBasePoint() const { return m_eBasePoint; }
    void SetGap(float vGap) { m_vGap = vGap; }
    float GetGap() const { return m_vGap; }
    void SetBorder(float vBorder) { m_vBorder = vBorder; }
    float GetBorder() const { return m_vBorder; }

private:
    CGUIRepositionCompositeObject(const CGUIRepositionCompositeObject&);
    CGUIRepositionCompositeObject& operator=(const CGUIRepositionCompositeObject&);

    CGUILayoutHelper::RepositionAlignment_t m_eBasePoint;
    float m_vGap;
    float m_vBorder;
};

#endif
