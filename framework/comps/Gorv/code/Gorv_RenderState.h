// The render states of a screen: 34 values that every surface of the screen
// reads through Gorv_Bitmap::GetState, with optional change callbacks.
#ifndef GORV_RENDERSTATE_H
#define GORV_RENDERSTATE_H

#include "Vok_Types.h"

class Gorv_Screen;
class Gorv_Texture;
class Gorv_Pattern;

// One render-state value, read as whichever kind the state holds.
union Vok_MixedType
{
    Vok_UInt uiValue;
    Vok_Int iValue;
    Vok_Value fValue;
    Vok_Fixed fxValue;
    bool bValue;
    void* pValue;
};

class Gorv_RenderState;

// Called after a state changed, with the stored value.
typedef void (*Gorv_StateCallback)(Gorv_RenderState* pkRenderState, Vok_UInt eState, const Vok_MixedType& rkValue);

class Gorv_RenderState
{
public:
    enum RenderStates
    {
        COLOR1 = 0,
        COLOR2 = 1,
        ALPHA = 2,
        ALPHAENABLE = 3,
        LINEWIDTH = 4,
        POINTSIZE = 5,
        BASEDEPTH = 6,
        CULLING = 7,
        TEXTUREENABLE = 8,
        TEXTUREMODE = 9,
        TEXORIGINX = 10,
        TEXORIGINY = 11,
        TEXORIGINZ = 12,
        TEXUAXISX = 13,
        TEXUAXISY = 14,
        TEXUAXISZ = 15,
        TEXVAXISX = 16,
        TEXVAXISY = 17,
        TEXVAXISZ = 18,
        TEXTURE = 19,
        TEXTUREBLENDING = 20,
        LINEPATTERN = 21,
        LINEPATTERNENABLE = 22,
        LINEPATTERNSCALE = 23,
        LINEPATTERNOFFSET = 24,
        VERTEXCOLORENABLE = 25,
        TEXTUREWRAPU = 26,
        TEXTUREWRAPV = 27,
        TEXTUREFILTER = 28,
        OPTIMIZED_BLIT = 29,
        I_TEXMATVALID = 30,
        I_TEXMATCACHE = 31,
        I_LINPATFACTOR = 32,
        I_LINPATREFLEN = 33,
        RS_QUANTITY = 34
    };

    enum Culling_Modes
    {
        CULL_NONE = 0,
        CULL_CW = 1,
        CULL_CCW = 2
    };

    enum Texture_Modes
    {
        TM_PLANE2D = 1,
        TM_PLANE3D = 2,
        TM_UV = 4,
        TM_DIRECT = 5
    };

    enum Texture_Blending
    {
        TB_NORMAL = 0,
        TB_MULTIPLY = 1,
        TB_ADD = 2,
        TB_COLOR = 3
    };

    // OB_NEON routes fills and unscaled blits through the inner-loop table.
    enum Optimized_Blit
    {
        OB_NONE = 0,
        OB_NEON = 1
    };

    Gorv_RenderState();

    // Stores a new value and calls the state's callback; an equal value does
    // neither.
    void Set(Vok_UInt eState, bool bValue);
    void Set(Vok_UInt eState, Vok_Int iValue);
    void Set(Vok_UInt eState, Vok_UInt uiValue);
    void Set(Vok_UInt eState, void* pValue);
    void Set(Vok_UInt eState, const Vok_Value& rvValue);

    void RegisterCallback(Vok_UInt eState, Gorv_StateCallback pfCode);

    Vok_MixedType& Get(Vok_UInt eState) { return m_akState[eState]; }
    bool GetBool(Vok_UInt eState) const { return m_akState[eState].bValue; }
    Vok_Int GetInt(Vok_UInt eState) const { return m_akState[eState].iValue; }
    Vok_UInt GetUInt(Vok_UInt eState) const { return m_akState[eState].uiValue; }
    Vok_Value GetFloat(Vok_UInt eState) const { return m_akState[eState].fValue; }
    void* GetPointer(Vok_UInt eState) const { return m_akState[eState].pValue; }

    Gorv_Screen* m_kParent;
    Vok_MixedType m_akState[RS_QUANTITY];
    Gorv_StateCallback m_apCallback[RS_QUANTITY];

private:
    void Changed(Vok_UInt eState);
};

#endif
