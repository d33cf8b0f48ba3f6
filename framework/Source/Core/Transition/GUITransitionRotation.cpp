/*
 * Flips through 180 degrees about the X or Y axis, turning the source first and the destination
 * after the halfway point. Both objects are drawn from snapshots. m_pkRotatedObject holds
 * whichever object's bitmap plane is being rotated at present. Each update resets that plane and
 * applies the full eased angle afresh. Past 90 degrees the destination is shown and turned from
 * 180 degrees plus the angle, and the source is hidden.
 */
#include "GUITransitionRotation.h"

#include "GUIBitmapPlane.h"

CGUITransitionRotation::CGUITransitionRotation(unsigned int uiTransitionTime, RotationMode_t eMode,
                                               CGUIEasing::EasingType_t eEasingType, bool bAutoDelete)
    : CGUITransitionBase(uiTransitionTime, bAutoDelete), m_eMode(eMode), m_eEasingType(eEasingType),
      m_pkRotatedObject(), m_vRotationOffset(0.0f)
{
}

void CGUITransitionRotation::InitTransition()
{
    // Taking a snapshot shows the object: the handler told of the show may
    // delete it (or the other one).
    if (m_pkSource.get() != nullptr)
    {
        m_pkSource->CreateSnapshot(0);
    }
    if (m_pkSource.get() != nullptr)
    {
        m_pkSource->EnableSnapshotDrawing();
    }
    if (m_pkDest.get() != nullptr)
    {
        m_pkDest->CreateSnapshot(0);
    }
    if (m_pkDest.get() != nullptr)
    {
        m_pkDest->EnableSnapshotDrawing();
        m_pkDest->SetInvisible(true);
    }
    // The source is the first to rotate.
    m_pkRotatedObject = m_pkSource.get();
    m_vRotationOffset = 0.0f;
}

void CGUITransitionRotation::UpdateTransition(float vProgress)
{
    if (m_pkRotatedObject.get() == nullptr)
    {
        return;
    }
    // The previous object's plane is reset before the switch so a newly hidden object keeps no
    // tilt.
    m_pkRotatedObject->GetBitmapPlane()->ResetRotation();
    const bool bClockwise = (m_eMode == X_AXIS_CW) || (m_eMode == Y_AXIS_CW);
    const float vAngle = Ease(m_eEasingType, vProgress, 0.0f, bClockwise ? 180.0f : -180.0f,
                              static_cast<float>(m_uiTransitionTime));
    // Counter-clockwise modes use negative angles, so their halfway mark is -90.
    const bool bBackSide = bClockwise ? (vAngle >= 90.0f) : (vAngle <= -90.0f);
    CGUIObject* pkSource = m_pkSource.get();
    CGUIObject* pkDest = m_pkDest.get();
    // For example, a clockwise angle of 120 turns the destination to 300 degrees, 60 short of
    // lying flat at 360.
    m_vRotationOffset = bBackSide ? 180.0f : 0.0f;
    m_pkRotatedObject = bBackSide ? pkDest : pkSource;
    if (pkDest != nullptr)
    {
        // Only the object for the current side is visible.
        pkDest->SetInvisible(!bBackSide);
        // A handler told of the show may delete the source.
        pkSource = m_pkSource.get();
    }
    if (pkSource != nullptr)
    {
        pkSource->SetInvisible(bBackSide);
    }
    CGUIObject* pkRotated = m_pkRotatedObject.get();
    if (pkRotated == nullptr)
    {
        return;
    }
    CGUIBitmapPlane* pkPlane = pkRotated->GetBitmapPlane();
    if ((m_eMode == X_AXIS_CW) || (m_eMode == X_AXIS_CCW))
    {
        pkPlane->RotateX(m_vRotationOffset + vAngle);
    }
    else
    {
        pkPlane->RotateY(m_vRotationOffset + vAngle);
    }
    pkRotated->InvalidateArea();
}

void CGUITransitionRotation::EndTransition()
{
    CGUIObject* apkObjects[2] = {m_pkSource.get(), m_pkDest.get()};
    for (CGUIObject* pkObject : apkObjects)
    {
        if (pkObject != nullptr)
        {
            // Both planes are reset and snapshot drawing ends, so each object draws itself flat
            // again.
            pkObject->GetBitmapPlane()->ResetRotation();
            pkObject->DisableSnapshotDrawing(true);
        }
    }
}
