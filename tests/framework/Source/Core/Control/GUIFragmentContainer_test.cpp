// The fragment container: the placeholder while no fragment is loaded, a
// fragment that cannot be loaded (not tried again until the name is set), the
// recursion check against the ancestors' object IDs, and auto-size.
#include "ControlFixture.h"

#include "GUIFragmentContainer.h"

using namespace controltest;

namespace
{

// A root whose LoadDialog hands out a fresh composite of the given ID and
// size, or nothing for the name "missing".
class FragmentRoot : public ControlRoot
{
public:
    CGUIObject* LoadDialog(const Vok_String& kName, bool& bUseSnapshot, GUIBitmapPlaneID_t&) override
    {
        ++m_iLoads;
        bUseSnapshot = false;
        if (kName == Vok_String("missing"))
            return nullptr;
        return new CGUICompositeObject(nullptr, 0, 0, 120, 70, m_eNextID);
    }
    int m_iLoads = 0;
    ObjectHandle_t m_eNextID = NO_HANDLE;
};

class FragmentTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        delete m_pkRoot;
        m_pkFragmentRoot = new FragmentRoot();
        m_pkRoot = m_pkFragmentRoot;
        m_pkDialog = new CGUICompositeObject(m_pkRoot, 0, 0, 400, 300, static_cast<ObjectHandle_t>(7));
        m_pkContainer = new CGUIFragmentContainer();
        m_pkContainer->SetParent(m_pkDialog);
        m_pkContainer->SetRelXPos(10);
        m_pkContainer->SetRelYPos(20);
        m_pkContainer->SetWidth(50);
        m_pkContainer->SetHeight(40);
    }
    FragmentRoot* m_pkFragmentRoot = nullptr;
    CGUICompositeObject* m_pkDialog = nullptr;
    CGUIFragmentContainer* m_pkContainer = nullptr;
};

} // namespace

TEST_F(FragmentTest, PlaceholderWithoutFragmentAndAFailedLoadIsNotRetried)
{
    const std::vector<std::string> aPlaceholder = {"Color FF44FF11", "FilledRect 10 20 60 60", "Color FFFF66AA",
                                                   "Line 10 20 60 60", "Line 60 20 10 60"};
    EXPECT_EQ(aPlaceholder, Draw(*m_pkContainer));
    m_pkContainer->SetFragmentName("missing");
    EXPECT_EQ(aPlaceholder, Draw(*m_pkContainer));
    EXPECT_EQ(aPlaceholder, Draw(*m_pkContainer));
    EXPECT_EQ(1, m_pkFragmentRoot->m_iLoads) << "not retried until the name is set again";
    m_pkContainer->SetFragmentName("missing");
    Draw(*m_pkContainer);
    EXPECT_EQ(2, m_pkFragmentRoot->m_iLoads);
}

TEST_F(FragmentTest, FragmentBecomesTheOnlyChildAndAutoSizeBlocksTheSetters)
{
    new CGUIObject(m_pkContainer, 0, 0, 5, 5);
    m_pkContainer->SetAutoSize(true);
    m_pkContainer->SetFragmentName("page");
    m_pkContainer->LoadFragment();
    ASSERT_NE(nullptr, m_pkContainer->GetContainedFragment());
    EXPECT_EQ(1u, m_pkContainer->GetNumberOfChildren());
    EXPECT_EQ(m_pkContainer->GetContainedFragment(), m_pkContainer->GetChild(0));
    EXPECT_EQ(120.0f, m_pkContainer->GetWidth());
    EXPECT_EQ(70.0f, m_pkContainer->GetHeight());
    m_pkContainer->SetWidth(33);
    m_pkContainer->SetHeight(33);
    EXPECT_EQ(120.0f, m_pkContainer->GetWidth());
    EXPECT_EQ(70.0f, m_pkContainer->GetHeight());
    EXPECT_TRUE(Only(Draw(*m_pkContainer), "FilledRect").empty()) << "no placeholder with a fragment";
}

TEST_F(FragmentTest, FragmentWithTheIDOfAnAncestorIsRefused)
{
    m_pkFragmentRoot->m_eNextID = static_cast<ObjectHandle_t>(7);
    m_pkContainer->SetFragmentName("self");
    m_pkContainer->LoadFragment();
    EXPECT_EQ(nullptr, m_pkContainer->GetContainedFragment());
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIFragmentContainer::SetFragmentName: Recursion detected.\n"))
        << m_kLog.All();
    // A root without object ID is never checked.
    m_pkFragmentRoot->m_eNextID = NO_HANDLE;
    m_pkContainer->SetFragmentName("other");
    m_pkContainer->LoadFragment();
    EXPECT_NE(nullptr, m_pkContainer->GetContainedFragment());
}

// The fragment can leave the container's children without the container:
// deleted with all children, deleted alone, or adopted by another composite.
// The container then holds no fragment, loads the next one, and its end
// deletes nothing a second time.
TEST_F(FragmentTest, FragmentThatLeavesTheChildrenIsLetGo)
{
    struct Case
    {
        const char* pcName;
        std::function<void(CGUIFragmentContainer&, CGUIObject*, CGUICompositeObject&)> fnTakeAway;
    };
    const Case akCases[] = {
        {"all children removed", [](CGUIFragmentContainer& rkC, CGUIObject*, CGUICompositeObject&) {
             rkC.RemoveAllChildren();
         }},
        {"fragment deleted", [](CGUIFragmentContainer&, CGUIObject* pkF, CGUICompositeObject&) { delete pkF; }},
        {"fragment adopted elsewhere", [](CGUIFragmentContainer&, CGUIObject* pkF, CGUICompositeObject& rkOther) {
             pkF->SetParent(&rkOther);
         }},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUICompositeObject* pkOther = new CGUICompositeObject(m_pkDialog, 0, 0, 10, 10);
        CGUIFragmentContainer* pkContainer = new CGUIFragmentContainer();
        pkContainer->SetParent(m_pkDialog);
        pkContainer->SetFragmentName("page");
        pkContainer->LoadFragment();
        CGUIObject* pkFragment = pkContainer->GetContainedFragment();
        ASSERT_NE(nullptr, pkFragment);

        rkCase.fnTakeAway(*pkContainer, pkFragment, *pkOther);
        EXPECT_EQ(nullptr, pkContainer->GetContainedFragment());
        EXPECT_EQ(0u, pkContainer->GetNumberOfChildren());

        pkContainer->SetFragmentName("page");
        pkContainer->LoadFragment();
        ASSERT_NE(nullptr, pkContainer->GetContainedFragment());
        EXPECT_EQ(pkContainer->GetContainedFragment(), pkContainer->GetChild(0));
        delete pkContainer;
        delete pkOther;
    }
}
