// A font wrapper for control tests: every character is 10 pixels wide and a
// line is 20 pixels high; each drawn text is recorded as "x,y:text" (the
// position truncated to whole pixels).
#ifndef RECORDINGFONT_H
#define RECORDINGFONT_H

#include <string>
#include <vector>

#include "FntWrap.h"
#include "GUIComponentManager.h"
#include "StringText.h"

namespace controltest
{

class RecordingFont : public CFntWrap
{
public:
    RecordingFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~RecordingFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }

    void Text(const float& vX1, const float& vY1, const Vok_String* pkString) override
    {
        m_aDrawn.push_back(std::to_string(static_cast<int>(vX1)) + "," + std::to_string(static_cast<int>(vY1)) +
                           ":" + zvtest::Utf8(*pkString));
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 10.0f;
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }

    std::vector<std::string> m_aDrawn;
};

} // namespace controltest

#endif
