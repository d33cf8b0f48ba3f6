#include "AdvancedControlRegistry.h"
#include "GUIGeometryObject.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"

namespace
{

CGUITabItem* Page(CGUITabContainer* pkTabs, const char* pcText, unsigned int uiColor)
{
    CGUITabItem* pkPage = new CGUITabItem();
    pkPage->SetText(Vok_String(pcText));
    pkTabs->AddObject(pkPage);
    new CGUIGeometryObject(pkPage, 0, 0, 160, 70, uiColor, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
    return pkPage;
}

// Two pages under a row of two tab buttons of 80 x 20; the selected button
// is drawn with the cyan picture stretched over it, the other with none.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUITabContainer* pkTabs = new CGUITabContainer();
    zvtest::PlaceIn(pkDialog, pkTabs, kPlace);
    const ImageResource_t eBox = static_cast<ImageResource_t>(1);
    const ImageResource_t aeImages[CGUITabContainer::NUM_BUTTON_IMAGES] = {
        DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, eBox, eBox, eBox, eBox, eBox};
    pkTabs->GetNinePatch().Assign(0, 0, 0, 0);
    pkTabs->SetButtonImages(aeImages);
    pkTabs->SetButtonAutoSize(true);
    Page(pkTabs, "One", 0xFF20C040u);
    Page(pkTabs, "Two", 0xFFC02040u);
    pkTabs->SetCurrentTabIndex(1);
    pkTabs->RefreshButtons();
}

// The second page shows below the buttons, and its button is the cyan one.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 80, kPlace.GetY1() + 55, 0xFFC02040u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 120, kPlace.GetY1() + 10, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 40, kPlace.GetY1() + 10, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUITabContainer, 160, 90, Make, Check);

} // namespace
