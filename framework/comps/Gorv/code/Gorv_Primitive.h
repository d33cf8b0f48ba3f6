// The vertex container of the primitive renderer: up to seven typed buffers
// (coordinates, attributes, normals, transformed coordinates, indices,
// per-index attributes and normals), filled between Lock and Unlock and drawn
// with Gorv_Bitmap::DrawPrimitive. Two global buffers, shared by every
// primitive and grown on demand, take the transformed and the projected
// vertices of the primitive being drawn.
#ifndef GORV_PRIMITIVE_H
#define GORV_PRIMITIVE_H

#include "Gorv_Matrix2.h"
#include "Gorv_Matrix3.h"
#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"
#include "Vok_TList.h"
#include "Vok_Types.h"

class Gorv_Screen;

class Gorv_Primitive
{
public:
    enum Buffer_Types
    {
        BT_COORD = 0,
        BT_ATTRIB = 1,
        BT_NORMAL = 2,
        BT_TRANSFORMED = 3,
        BT_INDEX = 4,
        BT_INDEXATTRIB = 5,
        BT_INDEXNORMAL = 6,
        BT_QUANTITY = 7
    };
    enum Vertex_Layout_Fragments
    {
        CLF_XY = 1,
        CLF_Z = 2,
        CLF_XYZ = 3,
        ALF_COLOR = 4,
        NLF_NORMAL = 8,
        ALF_UV1 = 16,
        ALF_UV2 = 32,
        ALF_RL = 64
    };
    enum Index_Layout_Types
    {
        IBLT_TRILIST = 32,
        IBLT_LINELIST = 64,
        IBLT_STRIPE = 128,
        IBLT_FAN = 256,
        IBLT_QUANTITY = 512
    };
    enum IndexAttrib_Layout_Fragments
    {
        IALF_COLOR = 512
    };
    enum State_Flags
    {
        SF_EMPTY = 0,
        SF_FILLED = 1,
        SF_LOCKED = 2,
        SF_TRANSFORMED2D = 4,
        SF_TRANSFORMED3D = 8,
        SF_TRANSFORMED = 12,
        SF_PROJECTED = 16,
        SF_QUANTITY = 32
    };
    enum Lock_Flags
    {
        LF_READWRITE = 0,
        LF_READONLY = 1,
        LF_WRITEONLY = 2
    };
    enum Transform_Flags
    {
        TF_NO_TRANSLATION = 1,
        TF_TRANSLATION_ONLY = 2,
        TF_SCALE_ONLY = 4,
        TF_ASSIGN_DEPTH = 10
    };

    Gorv_Primitive(Gorv_Screen* pkScreen, Vok_UInt uiLayout, Vok_UShort usSize);
    virtual ~Gorv_Primitive();
    // The transformed buffer when the state says transformed, else the
    // coordinate buffer; its pitch in ruiPitch.
    virtual Vok_UByte* GetCoord(Vok_UInt& ruiPitch);

    void Release() { delete this; }

    // (Re)allocates one buffer; false for a type this primitive has no pitch for
    // or when the memory cannot be had.
    bool AddBuffer(Vok_UInt uiType, Vok_UShort usSize, Vok_UInt uiLayout);
    bool CheckBuffer(Vok_UInt uiType, Vok_UShort usSize, Vok_UInt uiLayout);
    // The buffer, or for BT_ATTRIB with a fragment the fragment's address in
    // record 0 (null when it is not in the layout).
    Vok_UByte* GetBuffer(Vok_UInt uiType, Vok_UInt eLayout);
    Vok_UShort GetCount(Vok_UInt uiType);
    Vok_UInt GetPitch(Vok_UInt uiType);
    Vok_UShort GetBasesize() const { return m_usBasesize; }
    Vok_UInt GetState() const { return m_uiState; }
    Vok_UInt GetLayout() const { return m_uiLayout; }
    bool IsCoord3d() const
    {
        if (m_uiState & SF_TRANSFORMED)
            return (m_uiState & SF_TRANSFORMED3D) != 0;
        return (m_uiLayout & CLF_Z) != 0;
    }
    Vok_UByte* Lock(Vok_UInt uiType, Vok_UInt uiFlag);
    void Unlock(Vok_UInt uiType);
    bool ResizeCoordBuffer(Vok_UShort usSize);

    void Transform2d(const Gorv_Matrix2& kRotation, const Gorv_Vector2& kTranslation, Gorv_Coord3D* pDst,
                     Vok_UInt uiFlags);
    void Transform3d(const Gorv_Matrix3& kRotation, const Gorv_Vector3& kTranslation, Gorv_Coord3D* pDest,
                     Vok_UInt uiFlags);
    // pDest null: the shared projected buffer, grown to uiCount.
    void Project3d(const Gorv_Matrix3& kScale, const Gorv_Vector2& kCenter, Vok_Value vNear, Vok_Value vFar,
                   const Gorv_Coord3D* pSrc, Gorv_Coord3D* pDest, Vok_UInt uiCount, Vok_UInt uiFlags);

    // The buffers this primitive shares with pkSource go away.
    void DropShares(Gorv_Primitive* pkSource);

    static void InitGlobals();
    // Each makes its buffer hold at least usSize vertices; false when it
    // cannot be had (the buffer is then null with capacity 0).
    static bool ResizeGlobalCoordBuffer(Vok_UInt uiSize);
    static bool ResizeGlobalProjectedBuffer(Vok_UInt uiSize);
    static Gorv_Coord3D* GetSharedCoords(Vok_UInt& ruiPitch);
    static Gorv_Coord3D* GetSharedProjected(Vok_UInt& ruiPitch);
    static Vok_UInt GetSharedCoordsCount();
    static Vok_UInt GetSharedProjectedCount();
    static void RemoveGlobalBuffer();

    Vok_UInt m_uiLayout;
    Gorv_Screen* m_pkScreen;
    Vok_UInt m_uiState;
    Vok_UInt m_uiLockflags;
    Vok_UInt m_uiLockcount;
    Vok_UByte* m_apubBuffer[BT_QUANTITY];
    Vok_UByte m_aubPitch[BT_QUANTITY];
    Vok_UShort m_auiCount[BT_QUANTITY];
    bool m_abShared[BT_QUANTITY];
    Vok_UShort m_usBasesize;
    Vok_UShort m_usCoordBuffersize;
    Gorv_Primitive* m_pkShareSource;
    Vok_TList<Gorv_Primitive*> m_kShareTargets;

private:
    Gorv_Primitive(const Gorv_Primitive&);
    Gorv_Primitive& operator=(const Gorv_Primitive&);
    void SetStateBits(Vok_UInt uiBits) { m_uiState = (m_uiState & ~31u) | uiBits; }
};

#endif
