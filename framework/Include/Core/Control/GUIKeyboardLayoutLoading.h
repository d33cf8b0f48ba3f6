// What both touch keyboards share to load a layout resource: the interpreter
// that hands the opened layout file to its keyboard, the loading of the
// resource by ID and the reading of an opened file with the reader that the
// file's suffix selects ("xml": the XML form, anything else: binary).
#ifndef GUIKEYBOARDLAYOUTLOADING_H
#define GUIKEYBOARDLAYOUTLOADING_H

#include "GUIGeneralResource.h"
#include "GUIGeneralResourceManager.h"
#include "Vok_String.h"

class Vok_File;

// Calls the keyboard's LoadLayout(file, suffix) when it has a keyboard.
template <class Keyboard>
class TKeyboardLayoutInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    TKeyboardLayoutInterpreter(Keyboard* pkObject, const Vok_String& kFileExtension)
        : m_pkObject(pkObject), m_kFileExtension(kFileExtension)
    {
    }
    void Interpret(Vok_File* pkFile) override
    {
        if (m_pkObject != nullptr)
        {
            m_pkObject->LoadLayout(pkFile, m_kFileExtension);
        }
    }

    Keyboard* m_pkObject;
    Vok_String m_kFileExtension;
};

namespace KeyboardLayoutLoading
{
// Requests the resource, logs "layout file not found!" when it has no path, and
// otherwise runs the keyboard's interpreter over its data; the request is freed
// again. DUMMY_RESOURCE does nothing. A resource whose data could not be loaded
// throws CGUIException out of the general resource manager.
template <class Keyboard>
void LoadResource(Keyboard* pkKeyboard, const GeneralResource_t& eLayout);

// Makes the reader of the suffix the active one, attaches the file (when there
// is one) and runs rkRead; a stream error is logged as "<pcClass>::LoadLayout:
// Caught a streaming exception." with its report, any other exception as
// "<pcClass>::LoadLayout: Could not read layout.". The file is then detached,
// given back to the resource file handler and the reader deleted. Returns
// whether rkRead ran to its end without an exception.
class CReadAction
{
public:
    virtual void Read() = 0;

protected:
    ~CReadAction() {}
};
bool ReadFile(Vok_File* pkFile, const Vok_String& kFileExtension, const char* pcClass, CReadAction& rkRead);

// The part of LoadResource that needs no keyboard: false (after the ERROR)
// when the resource has no path; the suffix of its path in rkSuffix otherwise.
bool RequestResource(const GeneralResource_t& eLayout, Vok_String& rkSuffix);
void FreeResource(const GeneralResource_t& eLayout);
void ApplyInterpreter(const GeneralResource_t& eLayout, CGUIGeneralResourceInterpreter& rkInterpreter);

template <class Keyboard>
void LoadResource(Keyboard* pkKeyboard, const GeneralResource_t& eLayout)
{
    if (eLayout == DUMMY_RESOURCE)
    {
        return;
    }
    Vok_String kSuffix;
    if (!RequestResource(eLayout, kSuffix))
    {
        return;
    }
    TKeyboardLayoutInterpreter<Keyboard> kInterpreter(pkKeyboard, kSuffix);
    try
    {
        ApplyInterpreter(eLayout, kInterpreter);
    }
    catch (...)
    {
        FreeResource(eLayout);
        throw;
    }
    FreeResource(eLayout);
}
} // namespace KeyboardLayoutLoading

#endif
