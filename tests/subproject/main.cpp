// A program of another build: it loads one dialog (a dark screen with a red
// box), runs one pass of the main loop on the host display and checks the
// picture shown. Exit status 0 when every checked pixel is right.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIInputMedia.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUITrace.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "Vok_File.h"

namespace
{
// The screen size, used for the root object, the two pixel buffers and the row stride in Check.
const unsigned int WIDTH = 32;
const unsigned int HEIGHT = 16;

// One geometry object record: a filled rectangle.
#define BOX(ID, X, Y, W, H, COLOR)                                                                              \
    "<GUIGeometryObject><ControlClassID>-11</ControlClassID><ClassVersion>5</ClassVersion>"                     \
    "<ClassVersion>6</ClassVersion><GUIObject><XPos>" X "</XPos><YPos>" Y "</YPos><Width>" W "</Width>"          \
    "<Height>" H "</Height><ObjectID>" ID "</ObjectID><Focussable>false</Focussable><Invisible>false</Invisible>" \
    "<GrayedOut>false</GrayedOut><Disabled>false</Disabled><ClickThrough>true</ClickThrough><Alpha>255</Alpha>"  \
    "<OverriddenNeighbors>false</OverriddenNeighbors><GUIBehaviour><BehaviourClassID>0</BehaviourClassID>"       \
    "</GUIBehaviour><GUILayouter><LayouterClassID>0</LayouterClassID></GUILayouter></GUIObject>"                 \
    "<GUIGeometryObject><PrimitiveShape>5</PrimitiveShape><Thickness>0</Thickness><BorderColor>" COLOR          \
    "</BorderColor><FillColor>" COLOR "</FillColor><Filled>true</Filled><StartAngle>0</StartAngle>"              \
    "<EndAngle>360</EndAngle><RotationAngle>0</RotationAngle><RingWidth>0</RingWidth></GUIGeometryObject>"      \
    "</GUIGeometryObject>"

// A 32x16 composite with two children: a full-screen dark box (id 2) and a red box (id 3) placed
// after it. The red box starts at 8,4 and is 10 wide and 6 high, so it covers columns 8 to 17 and
// rows 4 to 9.
const char acDialog[] =
    "<Dialog><FileVersion>1</FileVersion>"
    "<GUICompositeObject><ControlClassID>-21</ControlClassID><ClassVersion>1</ClassVersion>"
    "<ClassVersion>6</ClassVersion><GUIObject><XPos>0</XPos><YPos>0</YPos><Width>32</Width><Height>16</Height>"
    "<ObjectID>1</ObjectID><Focussable>false</Focussable><Invisible>false</Invisible><GrayedOut>false</GrayedOut>"
    "<Disabled>false</Disabled><ClickThrough>true</ClickThrough><Alpha>255</Alpha>"
    "<OverriddenNeighbors>false</OverriddenNeighbors><GUIBehaviour><BehaviourClassID>0</BehaviourClassID>"
    "</GUIBehaviour><GUILayouter><LayouterClassID>0</LayouterClassID></GUILayouter></GUIObject>"
    "<Children><ChildCount>2</ChildCount>" BOX("2", "0", "0", "32", "16", "0xFF202020")
        BOX("3", "8", "4", "10", "6", "0xFFFF0000") "</Children></GUICompositeObject>";

// No input ever arrives.
class NoInput : public CGUIInputMedia
{
public:
    // Returning null on every call means the main loop never receives an event.
    CGUIEvent* GetEvent(unsigned int) override { return nullptr; }
};

class Root : public CGUI
{
public:
    // The root covers the whole screen, from 0,0 to WIDTH by HEIGHT.
    Root() : CGUI(0.0f, 0.0f, static_cast<float>(WIDTH), static_cast<float>(HEIGHT)) {}
};

// Returns 0 on a match and 1 on a mismatch, so the results of several calls can be added up to a
// failure count.
int Check(const CGfxEnvHost& rkEnv, unsigned int x, unsigned int y, uint16_t usExpected)
{
    // Reads the buffer returned by GetShownBuffer row by row: pixel 17,9 is at 9 * 32 + 17 = 305.
    const uint16_t usShown = static_cast<const uint16_t*>(rkEnv.GetShownBuffer())[y * WIDTH + x];
    if (usShown == usExpected)
        return 0;
    std::printf("pixel %u,%u is 0x%04X, expected 0x%04X\n", x, y, usShown, usExpected);
    return 1;
}
} // namespace

int main()
{
    // Two buffers of 32 * 16 = 512 sixteen-bit pixels, passed to the host display environment.
    static uint16_t s_aus0[WIDTH * HEIGHT];
    static uint16_t s_aus1[WIDTH * HEIGHT];
    CGfxEnvHost kEnv(WIDTH, HEIGHT, s_aus0, s_aus1);
    CGUITrace::CreateInstance();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.GetTrace().CreateStdOutTrace();
    // If the graphics wrapper fails to start, the program exits with status 1 before any dialog
    // work.
    if (!CGfxWrapGorv::CreateInstance(&kEnv))
    {
        std::puts("the graphics wrapper did not start");
        return 1;
    }
    rkManager.SetInputMedia(new NoInput());
    // The standard factory is registered before the dialog is loaded from the XML text below.
    rkManager.GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);

    Root* pkRoot = new Root();
    CGUIObject* pkDialog = nullptr;
    {
        // The inner block ends the file object and the reader once loading is done. Only pkDialog
        // is kept.
        Vok_ROMFile kFile(acDialog, static_cast<Vok_UInt>(std::strlen(acDialog)));
        CGUIStreamReaderXML kReader;
        pkDialog = rkManager.GetFactoryManager().LoadDialogFromFile(&kFile);
    }
    int iFailures = 0;
    // A dialog that fails to load counts as one failure, and no pixels are checked.
    if (pkDialog == nullptr)
    {
        std::puts("the dialog did not load");
        ++iFailures;
    }
    else
    {
        pkRoot->AddObject(pkDialog);
        // Marking the whole screen invalid makes the single RunOnce pass draw every pixel.
        rkManager.GetGfxWrap().InvalidateRect(CGUIRect(0, 0, WIDTH, HEIGHT));
        pkRoot->RunOnce();
        const uint16_t usDark = 0x2104, usRed = 0xF800;
        // The corners 0,0 and 31,15 must be dark, and 8,4 and 17,9 are the red box's first and
        // last pixels. 18,9 and 7,4 lie one column outside it and must stay dark.
        iFailures += Check(kEnv, 0, 0, usDark) + Check(kEnv, 31, 15, usDark) + Check(kEnv, 8, 4, usRed) +
                     Check(kEnv, 17, 9, usRed) + Check(kEnv, 18, 9, usDark) + Check(kEnv, 7, 4, usDark);
    }

    // Teardown runs after the checks whatever their result, and the exit status depends only on
    // iFailures.
    delete pkRoot;
    CGUIInputMedia::DeleteInstance();
    CGfxWrap::DeleteInstance();
    std::puts(iFailures == 0 ? "one dialog drawn" : "the dialog was not drawn as expected");
    return iFailures == 0 ? 0 : 1;
}
