// A font wrapper for tests whose texts only need a size: every character is 8
// pixels wide and every line 16 high; it draws nothing. It is the registered
// font wrapper while it exists.
#ifndef FIXEDFONT_H
#define FIXEDFONT_H

#include "FntWrap.h"
#include "GUIComponentManager.h"
#include "Vok_String.h"

namespace zvtest
{

class FixedFont : public CFntWrap
{
public:
    FixedFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~FixedFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }

    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 8.0f;
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

} // namespace zvtest

#endif
