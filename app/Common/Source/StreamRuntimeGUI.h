// The GUI root of the stream runtime host: streams the files named in the
// configuration and the start dialog, which becomes its only child, and fills
// the background.
#ifndef STREAMRUNTIMEGUI_H
#define STREAMRUNTIMEGUI_H

#include "GUI.h"
#include "GUIAutoPtr.h"
#include "GUIStreamReader.h"
#include "StreamRuntimeConfig.h"

namespace NStreamRuntime
{

class CStreamRuntimeGUI : public CGUI
{
public:
    CStreamRuntimeGUI(float vX, float vY, float vWidth, float vHeight, ObjectHandle_t eID);
    ~CStreamRuntimeGUI() override;

    static void SetConfigurator(Configurator* pkConfigurator) { ms_pkConfigurator = pkConfigurator; }
    static Configurator* GetConfigurator() { return ms_pkConfigurator; }

    void Init();
    void StreamGUI();
    bool DoDraw() override;

protected:
    static Configurator* ms_pkConfigurator;
    bool m_bBackgroundEnabled;
    unsigned int m_uiBackgroundColor;
    CGUIAutoPtr<CGUIStreamReader> m_pkStreamReader;
};

}  // namespace NStreamRuntime

#endif
