/*
 * Tests the global property table of CGUIProperties and CGUIColorPropertyObserver, which binds a
 * control's colour slots to colour properties. GUIPropertiesTest deletes the singleton before and
 * after each test, so every test starts with the 19 built-in integer properties set to 0 and no
 * observers. The table tests cover ID checks, typed getters and setters, observer notification,
 * and dynamic properties that grow the table. The colour tests bind slots with SetColorProperty,
 * change the global property, and check three things: bound slots follow the change, fixed slots
 * do not, and the control's registrations track the properties its slots still name.
 */
#include <gtest/gtest.h>

#include <string>

#include "CountingObserver.h"
#include "GUIColorPropertyObserver.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUIValue.h"
#include "LogCapture.h"

namespace
{

using zvtest::CountingObserver;

// A fresh property table for every test.
class GUIPropertiesTest : public ::testing::Test
{
protected:
    // After DeleteInstance, the next Properties() call gets a fresh table, as the 19-entry count
    // in the first test shows.
    void SetUp() override { CGUIProperties::DeleteInstance(); }
    void TearDown() override { CGUIProperties::DeleteInstance(); }

    CGUIProperties& Properties() { return CGUIComponentManager::GetInstance().GetProperties(); }
};

TEST_F(GUIPropertiesTest, BuiltInIDsAreValidAndTheTableHoldsDefaults)
{
    // The built-in IDs run from GUI_PROP_DEFAULT_LINE_WIDTH to DUMMY_PROPERTY, 19 in all, each an
    // integer 0.
    EXPECT_EQ(Properties().GetNOFProperties(), 19u);
    for (int iID = GUI_PROP_DEFAULT_LINE_WIDTH; iID <= DUMMY_PROPERTY; ++iID)
    {
        const CGUIValue& rkValue = Properties().GetGlobalProperty(static_cast<GlobalProperty_t>(iID));
        EXPECT_EQ(rkValue.GetType(), CGUIValue::VOK_INT) << iID;
        EXPECT_EQ(rkValue.ToInt(), 0) << iID;
    }
}

TEST_F(GUIPropertiesTest, InvalidIDsAreLoggedAndReadingThemThrows)
{
    zvtest::LogCapture kLog;
    // Marker values and a far negative ID, none of which names a property.
    const GlobalProperty_t aeInvalid[] = {GUI_PROP_START_TAG, NOF_PROPERTIES, ZELVARAN_INTERNAL_GUI_PROP,
                                          static_cast<GlobalProperty_t>(-1000)};
    for (GlobalProperty_t eID : aeInvalid)
    {
        kLog.Clear();
        // SetGlobalProperty only logs an invalid ID and returns; the getters log and throw.
        Properties().SetGlobalProperty(eID, CGUIValue(1));
        EXPECT_TRUE(kLog.Contains("ERROR: CGUIProperties::SetGlobalProperty: Invalid property ID " +
                                  std::to_string(static_cast<int>(eID)) + ".\n"))
            << kLog.All();
        EXPECT_THROW(Properties().GetGlobalProperty(eID), CGUIException);
        EXPECT_TRUE(kLog.Contains("ERROR: CGUIProperties::GetGlobalProperty: Invalid property ID " +
                                  std::to_string(static_cast<int>(eID)) + ".\n"));
        EXPECT_THROW(Properties().GetGlobalColorProperty(eID), CGUIException);
    }
    CountingObserver kObserver;
    kLog.Clear();
    // Registering an observer on an invalid ID only logs; the start tag's value is -19.
    Properties().AddObserver(GUI_PROP_START_TAG, &kObserver);
    Properties().RemoveObserver(GUI_PROP_START_TAG, &kObserver);
    EXPECT_TRUE(kLog.Contains("ERROR: CGUIProperties::AddObserver: Invalid property ID -19.\n"));
    EXPECT_TRUE(kLog.Contains("ERROR: CGUIProperties::RemoveObserver: Invalid property ID -19.\n"));
}

TEST_F(GUIPropertiesTest, EverySetNotifiesTheObserversOfThatProperty)
{
    CountingObserver kColor;
    CountingObserver kFont;
    Properties().AddObserver(GUI_PROP_DEFAULT_COLOR, &kColor);
    Properties().AddObserver(GUI_PROP_DEFAULT_FONT, &kFont);

    // Setting the same value twice notifies twice, because no check compares the new value with
    // the old one.
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF0000FFu));
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF0000FFu));
    EXPECT_EQ(kColor.m_iCount, 2);
    // An observer hears only about the property it registered for.
    EXPECT_EQ(kFont.m_iCount, 0);
    EXPECT_EQ(Properties().GetGlobalColorProperty(GUI_PROP_DEFAULT_COLOR), 0xFF0000FFu);

    Properties().SetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES, true);
    EXPECT_TRUE(Properties().GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES));
    // A float stored as 1.25 reads as 1 through the integer getter.
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_FONT_SPACING, CGUIValue(1.25));
    EXPECT_EQ(Properties().GetGlobalFloatProperty(GUI_PROP_DEFAULT_FONT_SPACING), 1.25f);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_FONT_SPACING), 1);

    Properties().RemoveObserver(GUI_PROP_DEFAULT_COLOR, &kColor);
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(1));
    EXPECT_EQ(kColor.m_iCount, 2);
    Properties().RemoveObserver(GUI_PROP_DEFAULT_FONT, &kFont);
}

TEST_F(GUIPropertiesTest, DynamicPropertiesGrowTheTableInStepsOfTen)
{
    zvtest::LogCapture kLog;
    // The first dynamic property gets ID 1, and the table grows by ten slots, from 19 to 29.
    EXPECT_EQ(Properties().AddDynamicProperty(CGUIValue(11)), 1);
    EXPECT_EQ(Properties().GetNOFProperties(), 29u);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(1)), 11);

    // 2 to 10 are free slots: readable, settable without notification.
    EXPECT_EQ(Properties().GetGlobalProperty(static_cast<GlobalProperty_t>(10)).ToInt(), 0);
    CountingObserver kObserver;
    // An observer on a free slot is accepted without error, but it is not called when that slot is
    // set.
    Properties().AddObserver(static_cast<GlobalProperty_t>(5), &kObserver);
    Properties().SetGlobalProperty(static_cast<GlobalProperty_t>(5), CGUIValue(55));
    EXPECT_EQ(kObserver.m_iCount, 0);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(5)), 55);
    EXPECT_EQ(kLog.CountLevel("ERROR: "), 0u) << kLog.All();

    // The next dynamic property takes the first free slot.
    EXPECT_EQ(Properties().AddDynamicProperty(CGUIValue(22)), 2);
    for (int i = 3; i <= 10; ++i)
    {
        EXPECT_EQ(Properties().AddDynamicProperty(CGUIValue(i)), i);
    }
    EXPECT_EQ(Properties().GetNOFProperties(), 29u);
    // The eleventh dynamic property finds no free slot, so the table grows by another ten, to 39,
    // and earlier values are kept.
    EXPECT_EQ(Properties().AddDynamicProperty(CGUIValue(99)), 11);
    EXPECT_EQ(Properties().GetNOFProperties(), 39u);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(1)), 11);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(11)), 99);
}

TEST_F(GUIPropertiesTest, DeletingThePropertiesDetachesTheirObservers)
{
    CountingObserver kObserver;
    Properties().AddObserver(GUI_PROP_DEFAULT_COLOR, &kObserver);
    EXPECT_EQ(kObserver.GetSubjectList().GetQuantity(), 1u);
    // Deleting the table also detaches from the observer's side: its subject list shrinks from one
    // entry to none.
    CGUIProperties::DeleteInstance();
    EXPECT_TRUE(kObserver.GetSubjectList().IsEmpty());
}

// A control's colour slots: counts the change calls.
class ColorControl : public CGUIColorPropertyObserver
{
public:
    void OnColorPropertyChange() override { ++m_iChanges; }
    int m_iChanges = 0;
};

class GUIColorPropertyObserverTest : public GUIPropertiesTest
{
protected:
    void SetUp() override
    {
        GUIPropertiesTest::SetUp();
        // Gives the two colour properties distinct known values that bound slots must show.
        Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF112233u));
        Properties().SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(0xFF445566u));
    }
};

TEST_F(GUIColorPropertyObserverTest, BoundSlotFollowsItsProperty)
{
    ColorControl kControl;
    // Slots 0 and 2 are created with fixed colours; DUMMY_PROPERTY leaves them unbound, as slot 2
    // later reports CT_COLOR.
    kControl.AddColorProperty(0, false, 0xFF000000u, DUMMY_PROPERTY);
    kControl.AddColorProperty(2, false, 0xFFFFFFFFu, DUMMY_PROPERTY);
    EXPECT_EQ(kControl.GetColorValue(1), 0u); // the gap slot is fresh

    // Binding copies the property's current value into the slot at once.
    kControl.SetColorProperty(0, GUI_PROP_DEFAULT_COLOR);
    EXPECT_EQ(kControl.GetColorValue(0), 0xFF112233u);
    const ColorValue_t kBound = kControl.GetColorProperty(0);
    EXPECT_EQ(kBound.eType, CT_PROPERTY);
    EXPECT_EQ(kBound.iProperty, GUI_PROP_DEFAULT_COLOR);

    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF778899u));
    EXPECT_EQ(kControl.GetColorValue(0), 0xFF778899u);
    EXPECT_EQ(kControl.GetColorValue(2), 0xFFFFFFFFu);
    // Binding plus one property change gives a single change call in total.
    EXPECT_EQ(kControl.m_iChanges, 1);

    const ColorValue_t kFixed = kControl.GetColorProperty(2);
    EXPECT_EQ(kFixed.eType, CT_COLOR);
    EXPECT_EQ(kFixed.uiColor, 0xFFFFFFFFu);
    // The last possible slot number cannot be added (its count would wrap).
    kControl.AddColorProperty(0xFFFFFFFFu, false, 0xFF0000FFu, DUMMY_PROPERTY);
    EXPECT_EQ(kControl.GetColorValue(0xFFFFFFFFu), 0u);
    // A slot never added reads as a fixed colour 0.
    const ColorValue_t kUnknown = kControl.GetColorProperty(7);
    EXPECT_EQ(kUnknown.eType, CT_COLOR);
    EXPECT_EQ(kUnknown.uiColor, 0u);
    EXPECT_EQ(kControl.GetColorValue(7), 0u);
}

TEST_F(GUIColorPropertyObserverTest, SharedPropertyStaysNamedWhileAnotherSlotUsesIt)
{
    ColorControl kControl;
    kControl.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
    kControl.AddColorProperty(1, false, 0, DUMMY_PROPERTY);
    kControl.SetColorProperty(0, GUI_PROP_DEFAULT_COLOR);
    kControl.SetColorProperty(1, GUI_PROP_DEFAULT_COLOR);

    // Giving slot 0 a fixed colour unbinds it, while slot 1 still names the property.
    kControl.SetColorProperty(0, 0xFF00FF00u);
    EXPECT_EQ(kControl.GetColorProperty(0).eType, CT_COLOR);
    // Binding slot 0 to the same property again has no effect: it keeps its
    // fixed colour.
    kControl.SetColorProperty(0, GUI_PROP_DEFAULT_COLOR);
    EXPECT_EQ(kControl.GetColorValue(0), 0xFF00FF00u);
    EXPECT_EQ(kControl.GetColorProperty(0).eType, CT_COLOR);

    // Slot 1 still follows, and the registration stayed.
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF010203u));
    EXPECT_EQ(kControl.GetColorValue(1), 0xFF010203u);
    EXPECT_EQ(kControl.GetColorValue(0), 0xFF00FF00u);
}

TEST_F(GUIColorPropertyObserverTest, RegistrationEndsWithTheLastSlotThatNamesTheProperty)
{
    ColorControl kControl;
    kControl.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
    kControl.AddColorProperty(1, false, 0, DUMMY_PROPERTY);
    kControl.SetColorProperty(0, GUI_PROP_DEFAULT_COLOR);
    kControl.SetColorProperty(1, GUI_PROP_DEFAULT_TEXT_COLOR);
    // One registration per distinct property named by any slot.
    EXPECT_EQ(kControl.GetSubjectList().GetQuantity(), 2u);

    // Rebinding slot 1 drops the text colour property.
    kControl.SetColorProperty(1, GUI_PROP_DEFAULT_COLOR);
    EXPECT_EQ(kControl.GetSubjectList().GetQuantity(), 1u);
    // Slot 1 still names the default colour, so that registration stays.
    kControl.RemoveColorProperty(0);
    EXPECT_EQ(kControl.GetSubjectList().GetQuantity(), 1u);
    kControl.RemoveColorProperty(1);
    EXPECT_TRUE(kControl.GetSubjectList().IsEmpty());
    // A removed slot reads like one never added: a fixed colour 0.
    EXPECT_EQ(kControl.GetColorProperty(1).eType, CT_COLOR);
    EXPECT_EQ(kControl.GetColorValue(1), 0u);

    ColorValue_t kValue;
    kValue.eType = CT_PROPERTY;
    kValue.iProperty = GUI_PROP_DEFAULT_TEXT_COLOR;
    // Binding through a ColorValue_t works like binding by ID; here it gives slot 1 the text
    // colour again.
    kControl.SetColorProperty(1, kValue);
    EXPECT_EQ(kControl.GetColorValue(1), 0xFF445566u);
    kValue.eType = static_cast<ColorType_t>(7);
    // An unknown type value leaves the slot as it was.
    kControl.SetColorProperty(1, kValue);
    EXPECT_EQ(kControl.GetColorValue(1), 0xFF445566u);
}

TEST_F(GUIColorPropertyObserverTest, DestroyedControlLeavesNoObserverBehind)
{
    CountingObserver kOther;
    Properties().AddObserver(GUI_PROP_DEFAULT_COLOR, &kOther);
    {
        // The control registers with the default colour property and is destroyed at the end of
        // this block.
        ColorControl kControl;
        kControl.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
        kControl.SetColorProperty(0, GUI_PROP_DEFAULT_COLOR);
    }
    // The notification walk would touch the destroyed control (ASan reports it).
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(5));
    // Only the remaining observer counts the change.
    EXPECT_EQ(kOther.m_iCount, 1);
    Properties().RemoveObserver(GUI_PROP_DEFAULT_COLOR, &kOther);
}

TEST_F(GUIColorPropertyObserverTest, BindingToAnInvalidPropertyLogsAndThrows)
{
    zvtest::LogCapture kLog;
    ColorControl kControl;
    kControl.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
    // Binding an ID outside the table throws CGUIException, and the log shows the failure was met
    // in CGUIProperties::AddObserver.
    EXPECT_THROW(kControl.SetColorProperty(0, static_cast<GlobalProperty_t>(500)), CGUIException);
    EXPECT_TRUE(kLog.Contains("ERROR: CGUIProperties::AddObserver: Invalid property ID 500.\n")) << kLog.All();
}

} // namespace
