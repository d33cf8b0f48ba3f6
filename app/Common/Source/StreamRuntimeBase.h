// The stream runtime host: turns the resource file into a running user
// interface from its configuration alone. A board derives from it and builds
// its platform wrappers.
#ifndef STREAMRUNTIMEBASE_H
#define STREAMRUNTIMEBASE_H

#include "GUIAutoPtr.h"
#include "StreamRuntimeConfig.h"
#include "Vok_String.h"

namespace NStreamRuntime
{

class CStreamRuntimeBase
{
public:
    CStreamRuntimeBase();
    virtual ~CStreamRuntimeBase();

    // Builds and registers the platform wrappers of the board.
    virtual void ConstructWrapperClasses() = 0;
    // Deletes them again, the input media first and the image loader last.
    virtual void DestructWrapperClasses();
    // Hands the graphics wrapper the window caption.
    virtual void UpdateWindowTitle();

    bool LoadConfiguration();
    // The configuration; throws CGUIException before LoadConfiguration.
    Configurator& GetRuntimeConfig();
    Vok_String GetConfigurationFile() const { return m_kConfigurationFile; }
    int GetScreenWidth();
    int GetScreenHeight();
    // Builds the GUI root, runs the main loop and destroys the root.
    void CreateGUI();

protected:
    void CommonInit();

    Vok_String m_kConfigurationFile;
    int m_iScreenWidth;
    int m_iScreenHeight;
    Vok_String m_kKeyboardDevice;
    Vok_String m_kMouseDevice;
    Vok_String m_kTouchDevice;
    Vok_String m_kRemoteDevice;
    int m_iTouchSizeX;
    int m_iTouchSizeY;
    int m_iTouchOffsetX;
    int m_iTouchOffsetY;
    bool m_bInputDebugMode;
    bool m_bInputCalibration;
    CGUIAutoPtr<Configurator> m_pkConfigurator;

private:
    CStreamRuntimeBase(const CStreamRuntimeBase&);
    CStreamRuntimeBase& operator=(const CStreamRuntimeBase&);
};

}  // namespace NStreamRuntime

#endif
