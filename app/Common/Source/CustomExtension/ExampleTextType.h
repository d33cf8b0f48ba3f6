// Example of an application text type: a standard text that always shows red
// and centred in its object, whatever colour and alignment its record holds.
#ifndef EXAMPLETEXTTYPE_H
#define EXAMPLETEXTTYPE_H

#include "GUIText.h"

class CGUICompositeObject;

class ExampleTextType : public CGUIText
{
public:
    static constexpr unsigned EXAMPLE_TEXTTYPE_CLASS_VERSION = 1;
    static constexpr unsigned EXAMPLE_TEXTTYPE_CLASS_MIN_VERSION = 1;
    static bool ms_bInitialized;

    ExampleTextType(CGUICompositeObject* pkParent, const float& vX, const float& vY, const Vok_String& kText);
    static CGUIText* Create();

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
};

#endif
