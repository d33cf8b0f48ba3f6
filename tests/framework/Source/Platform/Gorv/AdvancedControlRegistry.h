// The advanced controls that the dialog of AdvancedControlsOnScreen_test.cpp
// holds, one of each. Every control adds itself from a file of its own in
// AdvancedControls/, named after its class:
//
//     #include "AdvancedControlRegistry.h"
//     #include "GUIWheel.h"
//     namespace {
//     void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
//     {
//         // Build the control with a few children or values, inside kPlace
//         // (dialog coordinates), with pkDialog as its parent.
//     }
//     void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
//     {
//         ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 2, kPlace.GetY1() + 2, 0xFF00FF00u);
//     }
//     ZV_ADVANCED_CONTROL(CGUIWheel, 120, 100, Make, Check);   // or nullptr for no check
//     }
//
// The dialog is written in both stream forms, loaded back from each, drawn
// and written again; both frames and both re-written trees must agree, and
// every check runs on the frame of each form. The controls are placed in rows
// in the order of their names, each in a place of the size it asks for.
// The fixture's resources can be used: image 1 (`ceBoxImage`) is a 20 x 10
// cyan picture, image 2 (`ceMarkImage`) a 20 x 20 magenta one; texts measure 8
// pixels a character and are not drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GUICompositeObject.h"
#include "GUIImageResource.h"
#include "GUIRect.h"

namespace zvtest
{

// The two pictures of the advanced controls' dialog: the fixture's 20 x 10
// cyan one and a 20 x 20 magenta one.
inline const ImageResource_t ceBoxImage = static_cast<ImageResource_t>(1);
inline const ImageResource_t ceMarkImage = static_cast<ImageResource_t>(2);
inline const uint32_t cuiMarkColour = 0xFFFF00FFu;

// The frame on the display after a redraw, 800 x 480 RGB565.
struct ShownFrame
{
    const uint16_t* puiPixels;
    uint16_t At(unsigned int x, unsigned int y) const { return puiPixels[y * 800u + x]; }
};

inline uint16_t ToRgb565(uint32_t uiArgb)
{
    return static_cast<uint16_t>((((uiArgb >> 19) & 0x1F) << 11) | (((uiArgb >> 10) & 0x3F) << 5) |
                                 ((uiArgb >> 3) & 0x1F));
}

// Adds pkObject to pkParent at the place given in the parent's coordinates.
inline void PlaceIn(CGUICompositeObject* pkParent, CGUIObject* pkObject, const CGUIRect& kPlace)
{
    pkParent->AddObject(pkObject);
    pkObject->SetRelXPos(kPlace.GetX1());
    pkObject->SetRelYPos(kPlace.GetY1());
    pkObject->SetWidth(kPlace.GetX2() - kPlace.GetX1());
    pkObject->SetHeight(kPlace.GetY2() - kPlace.GetY1());
}

struct AdvancedControl
{
    const char* pcName;
    float vWidth;
    float vHeight;
    void (*pfMake)(CGUICompositeObject* pkDialog, const CGUIRect& kPlace);
    void (*pfCheck)(const ShownFrame& kFrame, const CGUIRect& kPlace);
};

inline std::vector<AdvancedControl>& AdvancedControls()
{
    static std::vector<AdvancedControl> s_aControls;
    return s_aControls;
}

struct AdvancedControlAdder
{
    explicit AdvancedControlAdder(const AdvancedControl& rkControl) { AdvancedControls().push_back(rkControl); }
};

} // namespace zvtest

#define ZV_ADVANCED_CONTROL(Name, Width, Height, Make, Check)                                                      \
    const zvtest::AdvancedControlAdder kAdd##Name(zvtest::AdvancedControl{#Name, Width, Height, Make, Check})

#define ZV_EXPECT_SHOWN(Frame, X, Y, Argb)                                                                         \
    EXPECT_EQ(zvtest::ToRgb565(Argb), (Frame).At(static_cast<unsigned int>(X), static_cast<unsigned int>(Y)))     \
        << "at " << (X) << "," << (Y)
