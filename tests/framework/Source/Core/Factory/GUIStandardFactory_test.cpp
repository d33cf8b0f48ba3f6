// Which control IDs the standard factory makes, and what.
#include <gtest/gtest.h>

#include "GUIText.h"

#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "GUIAnimation.h"
#include "GUICompositeObject.h"
#include "GUILayouter.h"
#include "GUIBehaviourDecorator.h"
#include "GUICommand.h"
#include "GUIComponentManager.h"
#include "RecordingGfxWrap.h"
#include "GUIStandardFactory.h"

namespace
{

// Opens the create operation to the test.
class OpenStandardFactory : public CGUIStandardFactory
{
public:
    using CGUIStandardFactory::CreateAnimation;
    using CGUIStandardFactory::CreateBehaviour;
    using CGUIStandardFactory::CreateCommand;
    using CGUIStandardFactory::CreateControl;
    using CGUIStandardFactory::CreateLayouter;
    using CGUIStandardFactory::CreateText;
};

// Every ID of the built-in ranges and a few around and far outside them.
std::vector<int> IDsAround(int iStartTag)
{
    std::vector<int> aiIDs = {static_cast<int>(0x80000000), -1000, 0x7FFFFFFF, 1000};
    for (int iID = iStartTag - 3; iID <= 3; ++iID)
    {
        aiIDs.push_back(iID);
    }
    return aiIDs;
}

TEST(StandardFactoryTest, ControlIDsGiveTheirClassOrNull)
{
    enum Made
    {
        NONE,
        PLAIN,
        COMPOSITE
    };
    struct Case
    {
        int iID;
        Made eMade;
    };
    const Case akCases[] = {
        {-21, COMPOSITE},
        // Classes the framework no longer has are read as plain objects.
        {-22, PLAIN}, {-23, PLAIN}, {-31, PLAIN}, {-36, PLAIN}, {-37, PLAIN}, {-38, PLAIN}, {-39, PLAIN},
        {-44, PLAIN}, {-45, PLAIN}, {-71, PLAIN}, {-78, PLAIN}, {-86, PLAIN},
        // The end of the built-in range and everything outside it.
        {-87, NONE}, {-88, NONE}, {0, NONE}, {1, NONE}, {0x7FFFFFFF, NONE}, {static_cast<int>(0x80000000), NONE},
    };
    // Objects invalidate through the wrapper when they are destroyed.
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    (void)pkGfx;
    OpenStandardFactory kFactory;
    for (const Case& rkCase : akCases)
    {
        std::unique_ptr<CGUIObject> pkObject(kFactory.CreateControl(static_cast<ControlClassID_t>(rkCase.iID)));
        switch (rkCase.eMade)
        {
        case NONE:
            EXPECT_EQ(pkObject.get(), nullptr) << rkCase.iID;
            break;
        case PLAIN:
            ASSERT_NE(pkObject.get(), nullptr) << rkCase.iID;
            {
                const CGUIObject& rkObject = *pkObject;
                EXPECT_EQ(typeid(rkObject), typeid(CGUIObject)) << rkCase.iID;
            }
            EXPECT_EQ(pkObject->GetParent(), nullptr);
            break;
        case COMPOSITE:
            ASSERT_NE(pkObject.get(), nullptr) << rkCase.iID;
            {
                const CGUIObject& rkObject = *pkObject;
                EXPECT_EQ(typeid(rkObject), typeid(CGUICompositeObject)) << rkCase.iID;
            }
            break;
        }
    }
    CGUIComponentManager::GetInstance().DeleteGfxWrap();
}

// A built-in ID whose class is not in the framework yet is unknown to the
// standard factory, exactly like an ID it never had: the next factory is
// asked, and a dialog holding it fails or skips it. Only the composite and the
// IDs read as plain objects make something.
TEST(StandardFactoryTest, IDsOfClassesNotBuiltYetAreUnknown)
{
    std::set<int> kMade = {-21, -22, -23, -31, -36, -37, -38, -39, -44, -45};
    // Buttons, check boxes, radio buttons, images and the geometry object.
    kMade.insert({-19, -20, -27, -2, -50, -10, -25, -15, -14, -24, -18, -41, -46, -11});
    // Sliders and the progress bar.
    kMade.insert({-17, -16, -1});
    // Containers.
    kMade.insert({-61, -65, -7, -3});
    // Calendar and clock.
    kMade.insert({GUI_CALENDAR, GUI_CLOCK});
    // Scroll bar, scroll view and touch scroll view.
    kMade.insert({-4, -29, -48});
    // List box and list item.
    kMade.insert({-35, -34});
    for (int iID = -86; iID <= -71; ++iID)
    {
        kMade.insert(iID);
    }
    kMade.insert(GUI_BASETEXTFIELD);
    kMade.insert(GUI_TEXTFIELD);
    kMade.insert({GUI_EDIT, GUI_BASEINPUTFIELD, GUI_INPUTFIELD, GUI_SCROLLING_TEXTFIELD});
    kMade.insert(GUI_WHEEL);
    // Advanced controls.
    kMade.insert(GUI_VIDEO);
    kMade.insert(GUI_FRAGMENTCONTAINER);
    kMade.insert(GUI_SPLITCONTAINER);
    kMade.insert({GUI_CAROUSEL, GUI_CENTERFOCUSCONTAINER});
    kMade.insert({GUI_ONSCREEN_KEYBOARD, GUI_KEYBOARD});
    kMade.insert({GUI_GAUGE, GUI_KNOB, GUI_CIRCULARSLIDER});
    kMade.insert({GUI_WHEELCONTAINER, GUI_PAGECONTAINER});
    kMade.insert({GUI_TABCONTAINER, GUI_TABCLIENTAREA, GUI_TABITEM});
    kMade.insert({GUI_COMBOBOX, GUI_COMBOBOXHEADER, GUI_EXPANDINGCOMPOSITE});
    kMade.insert({GUI_RADIALPROGRESSBAR, GUI_RADIALSLIDER, GUI_RANGESLIDER, GUI_SEGMENTBAR});
    kMade.insert(GUI_CHART);
    kMade.insert({GUI_GRAPH, GUI_PLOT});
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    (void)pkGfx;
    // Controls that animate (the centre-focus container registers at once)
    // make the GUI's timer when there is none; it goes with the test.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    const bool bHadTimer = rkManager.HasTimer();
    OpenStandardFactory kFactory;
    for (int iID : IDsAround(CTRL_START_TAG))
    {
        std::unique_ptr<CGUIObject> pkObject(kFactory.CreateControl(static_cast<ControlClassID_t>(iID)));
        EXPECT_EQ(pkObject != nullptr, kMade.count(iID) == 1) << "control " << iID;
    }
    // Every built-in layouter, unbound.
    for (int iID : IDsAround(LAYOUTER_START_TAG))
    {
        std::unique_ptr<CGUILayouter> pkLayouter(kFactory.CreateLayouter(static_cast<LayouterClassID_t>(iID)));
        EXPECT_EQ(pkLayouter != nullptr, (iID >= -6) && (iID <= -1)) << "layouter " << iID;
    }
    for (int iID : IDsAround(BEHAVIOUR_START_TAG))
    {
        // A new decorator bound to nothing is kept until it is bound once.
        CGUIBehaviourDecorator* pkBehaviour = kFactory.CreateBehaviour(static_cast<BehaviourClassID_t>(iID));
        EXPECT_EQ(pkBehaviour != nullptr, (iID >= -10) && (iID <= -1)) << "behaviour " << iID;
        delete pkBehaviour;
    }
    const std::set<int> kCommands = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13};
    for (int iID : IDsAround(COMMAND_START_TAG))
    {
        CGUICommandPtr pkCommand(kFactory.CreateCommand(static_cast<CommandClassID_t>(iID)));
        EXPECT_EQ(static_cast<bool>(pkCommand), kCommands.count(iID) == 1) << "command " << iID;
    }
    const std::set<int> kTexts = {TT_STANDARD_TEXT, TT_EDITABLE_TEXT, TT_SCROLLING_TEXT, TT_RICH_TEXT};
    for (int iID : IDsAround(TT_START_TAG))
    {
        std::unique_ptr<CGUIText> pkText(kFactory.CreateText(static_cast<TextTypeID_t>(iID)));
        EXPECT_EQ(pkText != nullptr, kTexts.count(iID) == 1) << "text " << iID;
    }
    for (int iID : IDsAround(ANIMATION_TYPE_START_TAG))
    {
        // Every built-in animation kind; each registers with the handler.
        CGUIAnimation* pkAnimation = kFactory.CreateAnimation(static_cast<AnimationType_t>(iID));
        EXPECT_EQ(pkAnimation != nullptr, (iID >= -7) && (iID <= -1)) << "animation " << iID;
        delete pkAnimation;
    }
    if (!bHadTimer && rkManager.HasTimer())
    {
        rkManager.DeleteTimer();
    }
    rkManager.DeleteGfxWrap();
}

} // namespace
