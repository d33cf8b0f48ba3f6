#include "AdvancedControlRegistry.h"
#include "GUIBaseTextField.h"
#include "GUIRichText.h"

namespace
{

// A text field showing a rich text.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIBaseTextField* pkField = new CGUIBaseTextField(pkDialog, kPlace.GetX1(), kPlace.GetY1(),
                                                       kPlace.GetX2() - kPlace.GetX1(), kPlace.GetY2() - kPlace.GetY1(),
                                                       "", true, 0xFF203040u);
    pkField->SetText(new CGUIRichText(pkField, "<b>bold</b> and <i>italic</i><br><ul><li>one</li></ul>", 0, 0, false));
}

ZV_ADVANCED_CONTROL(CGUIRichText, 160, 80, Make, nullptr);

} // namespace
