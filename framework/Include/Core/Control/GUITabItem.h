// One page of a tab container: a composite whose children are the page's
// controls, with the headline text that its tab button shows.
#ifndef GUITABITEM_H
#define GUITABITEM_H

#include "GUICompositeObject.h"
#include "GUITextResource.h"
#include "Vok_String.h"

class CGUITabItem : public CGUICompositeObject
{
public:
    static constexpr unsigned TABITEM_CLASS_VERSION = 1;
    static constexpr unsigned TABITEM_CLASS_MIN_VERSION = 0;

    CGUITabItem();
    ~CGUITabItem() override;

    // A page read inside a client area has the client area refresh its tab
    // container's buttons.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // The localised text of the text ID when one is used, else the string.
    Vok_String GetText() const;
    void SetText(const Vok_String& kText);
    void SetText(const TextResource_t& eTextID);
    TextResource_t GetTextID() const { return m_eTextID; }
    bool IsUsingTextID() const { return m_bUseTextID; }

private:
    CGUITabItem(const CGUITabItem&);
    CGUITabItem& operator=(const CGUITabItem&);

    bool m_bUseTextID;
    Vok_String m_kText;
    TextResource_t m_eTextID;
};

#endif
