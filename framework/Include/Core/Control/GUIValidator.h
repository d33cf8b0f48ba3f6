// Checks and corrects the text of an input field when editing ends.
#ifndef GUIVALIDATOR_H
#define GUIVALIDATOR_H

class Vok_String;

class CGUIValidator
{
public:
    virtual ~CGUIValidator() {}
    // Whether the text is acceptable.
    virtual bool IsValid(const Vok_String& kText) const = 0;
    // Corrects the text in place.
    virtual void MakeValid(Vok_String& rkText) const = 0;
};

#endif
