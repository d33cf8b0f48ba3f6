/*
 * Animates five attributes of a GUI object, one for each name in XMLTAG_ATTRIBUTES, with index i
 * tying together the tag, the attribute type, the enabled flag and the i-th animated attribute.
 * Each tick invalidates the object's area, eases every enabled attribute for the elapsed time,
 * writes it to the object and invalidates again. ReadFromStream accepts two layouts: per-attribute
 * blocks with an enabled flag when the version is 2 or more, or else a counted list with no flag.
 * It then rebuilds the attribute list in index order. WriteToStream always writes the
 * per-attribute block layout.
 */
#include "GUIAnimationStdGUIObject.h"

#include "GUIAnimationType.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

// The order must match the attribute enum, because index i names the comment tag around attribute
// i's block in the stream.
const char* const CGUIAnimationStdGUIObject::XMLTAG_ATTRIBUTES[ATTRIBUTE_COUNT] = {"XPosition", "YPosition", "Width",
                                                                                    "Height", "Alpha"};

CGUIAnimationStdGUIObject::CGUIAnimationStdGUIObject() : CGUIAnimation()
{
    m_kXMLTag = "GUIAnimationStdGUIObject";
    for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
    {
        // The type is the index itself, so attribute i is the enum value i.
        m_eType[i] = static_cast<CGUIAnimatedAttribute::AnimatedAttribute_t>(i);
        m_bEnabled[i] = true;
        // The attributes are added in index order, and ApplyAnimation and WriteToStream fetch them
        // back by that same index.
        AddAnimatedAttribute(CGUIAnimatedAttribute(m_eType[i], CGUIEasing::EASE_LINEAR, 0.0f, 0.0f));
    }
}

void CGUIAnimationStdGUIObject::SetEnabled(unsigned int uiIndex, bool bEnabled)
{
    // An index out of range is ignored without any report.
    if (uiIndex < ATTRIBUTE_COUNT)
    {
        m_bEnabled[uiIndex] = bEnabled;
    }
}

void CGUIAnimationStdGUIObject::SetAnimatedObjectNthAttribute(unsigned int uiIndex, float vValue)
{
    // With no object or a bad index, nothing is written and nothing is invalidated.
    if ((m_pkAnimatedObject == nullptr) || (uiIndex >= ATTRIBUTE_COUNT))
    {
        return;
    }
    ApplyAttributeValue(m_eType[uiIndex], vValue);
    // This second invalidation covers the area after the change; ApplyAnimation has already
    // invalidated the old area before it.
    m_pkAnimatedObject->InvalidateArea();
}

void CGUIAnimationStdGUIObject::ApplyAnimation(unsigned int uiElapsedTime)
{
    if (m_pkAnimatedObject == nullptr)
    {
        return;
    }
    // The object is invalidated before any attribute changes, so the area it covered before moving
    // or resizing is also repainted.
    m_pkAnimatedObject->InvalidateArea();
    for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
    {
        // A disabled attribute keeps whatever value the object already has, and no eased value is
        // computed for it.
        if (m_bEnabled[i])
        {
            SetAnimatedObjectNthAttribute(i, EaseValue(GetAnimatedAttribute(i), uiElapsedTime));
        }
    }
}

void CGUIAnimationStdGUIObject::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(STDGUIOBJECT_ANIMATION_CLASS_VERSION, 0);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIEasing::EasingType_t aeEasing[ATTRIBUTE_COUNT];
    float avStart[ATTRIBUTE_COUNT];
    float avTarget[ATTRIBUTE_COUNT];
    // These defaults hold for any attribute that an older stream leaves out: enabled, linear, from
    // 0 to 0.
    for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
    {
        m_bEnabled[i] = true;
        aeEasing[i] = CGUIEasing::EASE_LINEAR;
        avStart[i] = 0.0f;
        avTarget[i] = 0.0f;
    }
    rkReader.DeleteCommentTag("GUIAnimationStdGUIObject");
    if (uiVersion >= 2)
    {
        for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
        {
            rkReader.DeleteCommentTag(XMLTAG_ATTRIBUTES[i]);
            m_bEnabled[i] = rkReader.ReadBool("Enabled");
            aeEasing[i] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
            avStart[i] = rkReader.ReadFloat("StartValue");
            avTarget[i] = rkReader.ReadFloat("TargetValue");
            rkReader.DeleteCommentTag(Vok_String("/") + XMLTAG_ATTRIBUTES[i]);
        }
    }
    else
    {
        // Entries beyond the fifth have no attribute: they are read and
        // dropped, so the stream stays in step.
        const int iCount = rkReader.ReadInt("NumOfAttr");
        // For example, NumOfAttr 3 fills indices 0 to 2 and leaves 3 and 4 at their defaults.
        // NumOfAttr 7 reads seven triples and keeps five. A negative count reads nothing.
        for (int i = 0; i < iCount; ++i)
        {
            const CGUIEasing::EasingType_t eEasing =
                static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
            const float vStart = rkReader.ReadFloat("StartValue");
            const float vTarget = rkReader.ReadFloat("TargetValue");
            if (static_cast<unsigned int>(i) < ATTRIBUTE_COUNT)
            {
                aeEasing[i] = eEasing;
                avStart[i] = vStart;
                avTarget[i] = vTarget;
            }
        }
    }
    rkReader.DeleteCommentTag("/GUIAnimationStdGUIObject");
    // The old attributes are replaced only after the whole block has been read, so the list always
    // holds exactly one entry per index.
    RemoveAnimatedAttributes();
    for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
    {
        AddAnimatedAttribute(CGUIAnimatedAttribute(m_eType[i], aeEasing[i], avStart[i], avTarget[i]));
    }
}

void CGUIAnimationStdGUIObject::WriteToStream(bool bWriteClassID)
{
    // The write order is header, base class, then own block, the same order ReadFromStream
    // consumes it in.
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_STDGUIOBJECT,
                         STDGUIOBJECT_ANIMATION_CLASS_VERSION);
    // false keeps the base class from writing a second class ID inside this one's header.
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationStdGUIObject");
    for (unsigned int i = 0; i < ATTRIBUTE_COUNT; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        rkWriter.WriteCommentTag(XMLTAG_ATTRIBUTES[i]);
        rkWriter.WriteBool(m_bEnabled[i], "Enabled");
        rkWriter.WriteInt(rkAttribute.GetEasingType(), "EasingType");
        rkWriter.WriteFloat(rkAttribute.GetStartValue(), "StartValue");
        rkWriter.WriteFloat(rkAttribute.GetTargetValue(), "TargetValue");
        rkWriter.WriteCommentTag(Vok_String("/") + XMLTAG_ATTRIBUTES[i]);
    }
    rkWriter.WriteCommentTag("/GUIAnimationStdGUIObject");
    WriteStreamingFooter(bWriteClassID);
}
