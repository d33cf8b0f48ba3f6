// Which control IDs the standard factory makes, and what.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "RecordingGfxWrap.h"
#include "GUIStandardFactory.h"

namespace
{

// Opens the create operation to the test.
class OpenStandardFactory : public CGUIStandardFactory
{
public:
    using CGUIStandardFactory::CreateControl;
};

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
            EXPECT_EQ(typeid(*pkObject), typeid(CGUIObject)) << rkCase.iID;
            EXPECT_EQ(pkObject->GetParent(), nullptr);
            break;
        case COMPOSITE:
            ASSERT_NE(pkObject.get(), nullptr) << rkCase.iID;
            EXPECT_EQ(typeid(*pkObject), typeid(CGUICompositeObject)) << rkCase.iID;
            break;
        }
    }
    CGUIComponentManager::GetInstance().DeleteGfxWrap();
}

} // namespace
