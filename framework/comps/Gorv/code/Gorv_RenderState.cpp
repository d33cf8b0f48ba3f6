// The render states of a screen.
#include "Gorv_RenderState.h"

namespace
{
// A change of the texture mode, origin or axes makes the cached texture frame
// stale.
void InvalidateTextureMatrix(Gorv_RenderState* pkRenderState, Vok_UInt /*eState*/, const Vok_MixedType& /*rkValue*/)
{
    pkRenderState->Set(Gorv_RenderState::I_TEXMATVALID, false);
}

// The pattern scale is the pattern's length in pixels; its reciprocal is kept
// for the rasterisers. A length of 0 gives the factor 0: the pattern does not
// advance, instead of an infinite step.
void SetNewPatternScale(Gorv_RenderState* pkRenderState, Vok_UInt /*eState*/, const Vok_MixedType& rkValue)
{
    const Vok_Value vFactor = rkValue.fValue != 0.0f ? 1.0f / rkValue.fValue : 0.0f;
    pkRenderState->Set(Gorv_RenderState::I_LINPATFACTOR, vFactor);
    pkRenderState->Set(Gorv_RenderState::I_LINPATREFLEN, rkValue.fValue);
}
} // namespace

Gorv_RenderState::Gorv_RenderState() : m_kParent(nullptr)
{
    for (Vok_UInt i = 0; i < RS_QUANTITY; ++i)
    {
        m_akState[i].pValue = nullptr;
        m_akState[i].uiValue = 0;
        m_apCallback[i] = nullptr;
    }
    for (Vok_UInt i = TEXTUREMODE; i <= TEXVAXISZ; ++i)
        RegisterCallback(i, InvalidateTextureMatrix);
    RegisterCallback(LINEPATTERNSCALE, SetNewPatternScale);
    const Vok_Value vFactor = 0.03125f;
    Set(I_LINPATFACTOR, vFactor);
}

void Gorv_RenderState::Changed(Vok_UInt eState)
{
    if (m_apCallback[eState] != nullptr)
        m_apCallback[eState](this, eState, m_akState[eState]);
}

void Gorv_RenderState::Set(Vok_UInt eState, bool bValue)
{
    if (eState >= RS_QUANTITY || m_akState[eState].bValue == bValue)
        return;
    m_akState[eState].bValue = bValue;
    Changed(eState);
}

void Gorv_RenderState::Set(Vok_UInt eState, Vok_Int iValue)
{
    if (eState >= RS_QUANTITY || m_akState[eState].iValue == iValue)
        return;
    m_akState[eState].iValue = iValue;
    Changed(eState);
}

void Gorv_RenderState::Set(Vok_UInt eState, Vok_UInt uiValue)
{
    if (eState >= RS_QUANTITY || m_akState[eState].uiValue == uiValue)
        return;
    m_akState[eState].uiValue = uiValue;
    Changed(eState);
}

void Gorv_RenderState::Set(Vok_UInt eState, void* pValue)
{
    if (eState >= RS_QUANTITY || m_akState[eState].pValue == pValue)
        return;
    m_akState[eState].pValue = pValue;
    Changed(eState);
}

void Gorv_RenderState::Set(Vok_UInt eState, const Vok_Value& rvValue)
{
    if (eState >= RS_QUANTITY || m_akState[eState].fValue == rvValue)
        return;
    m_akState[eState].fValue = rvValue;
    Changed(eState);
}

void Gorv_RenderState::RegisterCallback(Vok_UInt eState, Gorv_StateCallback pfCode)
{
    if (eState < RS_QUANTITY)
        m_apCallback[eState] = pfCode;
}
