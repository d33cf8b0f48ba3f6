#include "GUIControlLabel.h"

// No text class is part of the framework yet: no label can be made, and a
// control never holds one (labels read from a stream come back as null).

CGUIText* CGUIControlLabel::Create(const CGUIObject*, const Vok_String&, bool)
{
    return nullptr;
}

void CGUIControlLabel::Delete(CGUIText*& rpkLabel)
{
    rpkLabel = nullptr;
}

void CGUIControlLabel::Adopt(CGUIText*, const CGUIObject*)
{
}

bool CGUIControlLabel::SetString(CGUIText*, const Vok_String&)
{
    return false;
}

Vok_String CGUIControlLabel::GetString(const CGUIText*)
{
    return Vok_String();
}

void CGUIControlLabel::Grow(CGUIText*, float, float)
{
}

CGUIRect CGUIControlLabel::GetRect(const CGUIText*)
{
    return CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
}

void CGUIControlLabel::Place(CGUIText*, const CGUIRect&)
{
}

void CGUIControlLabel::Print(CGUIText*)
{
}
