/*
 * Gives the framework the state a dialog read needs with nothing drawn, then takes it down again.
 * The constructor creates the null wrappers, a root GUI when none exists, the general resource
 * table's size and the factory manager with its factories; the destructor releases them in roughly
 * reverse order, the root first.
 */
#include "ConverterEnvironment.h"

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIGeneralResourceManager.h"
#include "GUIGeneralResource.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "NullWrappers.h"

namespace zvdlg
{

namespace
{
class ConverterRoot : public CGUI
{
public:
    ConverterRoot() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};
} // namespace

ConverterEnvironment::ConverterEnvironment(const std::vector<CGUIFactory*>& apFactories)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // These objects are not kept here; the destructor releases them through the component
    // manager's delete calls.
    new NullGfxWrap();
    new NullFntWrap();
    new NullSndWrap();
    // When a CGUI already exists, no root is made and m_pkRoot stays empty, so the destructor's
    // reset does nothing.
    if (!CGUI::IsCreated())
    {
        m_pkRoot.reset(new ConverterRoot());
    }
    // The built-in IDs, the dummy and the application's.
    rkManager.GetGeneralResourceManager().SetNOFResources(static_cast<unsigned int>(-(RES_START_TAG + 1)) + 1 +
                                                          cuiApplicationGeneralResources);
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
    // The standard factory goes first and is passed true; the given factories follow in their
    // order and are passed false.
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    for (CGUIFactory* pkFactory : apFactories)
    {
        rkFactories.AddUserFactory(pkFactory, false);
    }
}

ConverterEnvironment::~ConverterEnvironment()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The root takes the framework's singletons with it.
    m_pkRoot.reset();
    CGUIFactoryManager::DeleteInstance();
    // Only a timer that was made is deleted.
    if (rkManager.HasTimer())
    {
        rkManager.DeleteTimer();
    }
    CGUIResourceManager::DeleteInstance();
    CGUIProperties::DeleteInstance();
    rkManager.DeleteSndWrap();
    rkManager.DeleteFntWrap();
    rkManager.DeleteGfxWrap();
}

} // namespace zvdlg
