// The client area of a tab container: a composite that holds only the pages
// (tab items) and has its container rebuild the tab buttons whenever a page
// comes or goes.
#ifndef GUITABCLIENTAREA_H
#define GUITABCLIENTAREA_H

#include "GUICompositeObject.h"

class CGUITabContainer;
class CGUITabItem;

class CGUITabClientArea : public CGUICompositeObject
{
public:
    static constexpr unsigned TABCLIENTAREA_CLASS_VERSION = 1;
    static constexpr unsigned TABCLIENTAREA_CLASS_MIN_VERSION = 0;

    CGUITabClientArea();
    // The container to refresh is the parent when that is a tab container.
    CGUITabClientArea(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                      const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUITabClientArea() override;

    // Adopts the page, then refreshes.
    virtual bool AddObject(CGUITabItem* pkItem);
    // Refuses anything that is not a tab item.
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Has the container (when there is one) rebuild its buttons.
    void Refresh();
    void SetContainer(CGUITabContainer* pkContainer) { m_pkTabContainer = pkContainer; }
    CGUITabContainer* GetContainer() const { return m_pkTabContainer; }

private:
    CGUITabClientArea(const CGUITabClientArea&);
    CGUITabClientArea& operator=(const CGUITabClientArea&);

    CGUITabContainer* m_pkTabContainer;
};

#endif
