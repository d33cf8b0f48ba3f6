#include "AdvancedControlRegistry.h"
#include "GUIBaseTextField.h"
#include "GUIRichText.h"

namespace
{

// A text field showing a rich text in white. A rich text with no font parses
// nothing, so it gets one (the fixture's font measures any font alike).
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIBaseTextField* pkField = new CGUIBaseTextField(pkDialog, kPlace.GetX1(), kPlace.GetY1(),
                                                       kPlace.GetX2() - kPlace.GetX1(), kPlace.GetY2() - kPlace.GetY1(),
                                                       "", true, 0xFF203040u);
    CGUIRichText* pkText =
        new CGUIRichText(pkField, "<u>under</u> and <b>bold</b><br><ul><li><u>one</u></li></ul>", 0, 0, false);
    const FontResource_t eFont = static_cast<FontResource_t>(1);
    pkText->SetRichFonts(eFont, eFont, eFont, eFont);
    pkText->SetTextColor(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    pkField->SetText(pkText);
}

// Texts are not drawn, their underlines are: 1 pixel wide along the bottom of
// each underlined run, in the run's colour, over the field's background.
// Lines are 16 high (the font's height). "under" (40 wide) starts line 0 at
// the left: its underline runs at y 16 from x 0 to 40. The break and the list
// item's own break put the item on line 2; it is indented by 5 and its run
// carries the list sign, "* one" (40 wide): underline at y 48 from x 5 to 45.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    const uint32_t cuiField = 0xFF203040u;
    const uint32_t cuiWhite = 0xFFFFFFFFu;
    const struct
    {
        float vX1, vY;
    } akUnderlines[] = {{0.0f, 16.0f}, {5.0f, 48.0f}};
    for (const auto& rkLine : akUnderlines)
    {
        SCOPED_TRACE(rkLine.vY);
        for (float vDX : {1.0f, 20.0f, 39.0f})
        {
            ZV_EXPECT_SHOWN(kFrame, vX + rkLine.vX1 + vDX, vY + rkLine.vY, cuiWhite);
            ZV_EXPECT_SHOWN(kFrame, vX + rkLine.vX1 + vDX, vY + rkLine.vY - 1, cuiField);
            ZV_EXPECT_SHOWN(kFrame, vX + rkLine.vX1 + vDX, vY + rkLine.vY + 1, cuiField);
        }
        ZV_EXPECT_SHOWN(kFrame, vX + rkLine.vX1 + 42, vY + rkLine.vY, cuiField);
    }
    ZV_EXPECT_SHOWN(kFrame, vX + 3, vY + 48, cuiField);
    // " and bold" is not underlined, nor is line 1.
    ZV_EXPECT_SHOWN(kFrame, vX + 60, vY + 16, cuiField);
    ZV_EXPECT_SHOWN(kFrame, vX + 20, vY + 32, cuiField);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 1, kPlace.GetY2() - 1, cuiField);
}

ZV_ADVANCED_CONTROL(CGUIRichText, 160, 80, Make, Check);

} // namespace
