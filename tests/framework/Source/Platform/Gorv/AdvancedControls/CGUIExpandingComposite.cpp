/*
 * Adds the expanding section to the registry: Make builds it in its 120 x 80 slot and Check reads
 * one pixel of the loaded frame.
 */
#include "AdvancedControlRegistry.h"
#include "GUIExpandingComposite.h"
#include "GUIGeometryObject.h"
#include "GUIRepositionCompositeObject.h"

namespace
{

// An expanded section whose body holds a coloured block below the headline.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIExpandingComposite* pkSection = new CGUIExpandingComposite();
    zvtest::PlaceIn(pkDialog, pkSection, kPlace);
    pkSection->SetHeadline(Vok_String("Section"));
    CGUIRepositionCompositeObject* pkBody = pkSection->GetContainer();
    // The body takes the slot's full width, 120 here.
    pkBody->SetWidth(kPlace.GetX2() - kPlace.GetX1());
    // Its height is the slot's 80 less the body's own offset, so the body ends at the slot's
    // bottom edge.
    pkBody->SetHeight(kPlace.GetY2() - kPlace.GetY1() - pkBody->GetRelYPos());
    pkSection->AddObject(new CGUIGeometryObject(nullptr, 0, 0, 120, 60, 0xFF4060E0u,
                                                CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 60, kPlace.GetY1() + 45, 0xFF4060E0u);
}

ZV_ADVANCED_CONTROL(CGUIExpandingComposite, 120, 80, Make, Check);

} // namespace
