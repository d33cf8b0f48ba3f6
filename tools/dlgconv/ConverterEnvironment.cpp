#include "ConverterEnvironment.h"

#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "NullWrappers.h"

namespace zvdlg
{

ConverterEnvironment::ConverterEnvironment(const std::vector<CGUIFactory*>& apFactories)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    new NullGfxWrap();
    new NullFntWrap();
    new NullSndWrap();
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    for (CGUIFactory* pkFactory : apFactories)
    {
        rkFactories.AddUserFactory(pkFactory, false);
    }
}

ConverterEnvironment::~ConverterEnvironment()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIFactoryManager::DeleteInstance();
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
