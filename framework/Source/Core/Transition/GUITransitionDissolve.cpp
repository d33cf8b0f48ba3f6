/*
 * Reveals the destination through a grid of tiles that grows outward from the top-left tile.
 * InitTransition records both rectangles and parks the destination at x = FLT_MAX. The first
 * update swaps them, moving the source out and the destination back to its place. Each later
 * update sets every tile next to a set tile and invalidates those tiles' screen areas, so growth
 * depends on the number of steps and not on progress. EndTransition puts both objects back in
 * their recorded rectangles.
 */
#include "GUITransitionDissolve.h"

#include <cfloat>
#include <cstring>

#include "GUIComponentManager.h"
#include "GfxWrap.h"

CGUITransitionDissolve::CGUITransitionDissolve(unsigned int uiTransitionTime, bool bAutoDelete)
    : CGUITransitionBase(uiTransitionTime, bAutoDelete), m_bFirstStepOfTransition(true)
{
    std::memset(m_abTiles, 0, sizeof(m_abTiles));
    // 1000 / time x 21 steps per second. A time of 0 has no rate of its own
    // (it ends at the first step), and times above 21 s would give a rate of 0:
    // the rate is kept at 1 or more, so there is always a period.
    float vFrameRate = 1000.0f;
    if (uiTransitionTime > 0)
    {
        vFrameRate = 1000.0f / static_cast<float>(uiTransitionTime) * 21.0f;
    }
    // For example, 500 ms gives 1000 / 500 × 21 = 42 steps per second, a period of 1000 / 42 = 23
    // ms.
    m_uiFrameRate = (vFrameRate < 1.0f) ? 1u : static_cast<unsigned int>(vFrameRate);
}

void CGUITransitionDissolve::InitTransition()
{
    // The grid and first-step flag are reset on each start so a restart begins from an empty grid.
    std::memset(m_abTiles, 0, sizeof(m_abTiles));
    m_bFirstStepOfTransition = true;
    if (m_pkSource.get() != nullptr)
    {
        m_kSourceRect = m_pkSource->GetRelRect();
    }
    if (m_pkDest.get() != nullptr)
    {
        m_kDestinationRect = m_pkDest->GetRelRect();
        // An x of FLT_MAX keeps the destination out of view until the first step.
        m_pkDest->SetRelXPos(FLT_MAX);
    }
}

void CGUITransitionDissolve::UpdateTransition(float)
{
    CGUIObject* pkDest = m_pkDest.get();
    // The first step only swaps the two objects by position and sets no tiles.
    if (m_bFirstStepOfTransition)
    {
        if (m_pkSource.get() != nullptr)
        {
            m_pkSource->SetRelXPos(FLT_MAX);
        }
        if (pkDest != nullptr)
        {
            pkDest->SetRelXPos(m_kDestinationRect.GetX1());
        }
        m_bFirstStepOfTransition = false;
        return;
    }
    if (pkDest == nullptr)
    {
        return;
    }
    // Tile size follows the destination's current size on every step.
    const float vTileWidth = pkDest->GetWidth() / static_cast<float>(TILES);
    const float vTileHeight = pkDest->GetHeight() / static_cast<float>(TILES);
    bool abNew[TILES][TILES];
    // The new grid starts as a copy of the old one, so set tiles stay set.
    std::memcpy(abNew, m_abTiles, sizeof(abNew));
    // The corner tile is seeded after the copy, so growth always starts again from the top-left.
    m_abTiles[0][0] = true;
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    const float vX = pkDest->GetAbsXPos();
    const float vY = pkDest->GetAbsYPos();
    for (unsigned int uiColumn = 0; uiColumn < TILES; ++uiColumn)
    {
        for (unsigned int uiRow = 0; uiRow < TILES; ++uiRow)
        {
            // Neighbours are read from the old grid only, so a tile set in this pass spreads no
            // further until the next step.
            const bool bNeighbourSet = ((uiColumn > 0) && m_abTiles[uiColumn - 1][uiRow]) ||
                                       ((uiRow > 0) && m_abTiles[uiColumn][uiRow - 1]) ||
                                       ((uiColumn + 1 < TILES) && m_abTiles[uiColumn + 1][uiRow]) ||
                                       ((uiRow + 1 < TILES) && m_abTiles[uiColumn][uiRow + 1]);
            if (!bNeighbourSet)
            {
                continue;
            }
            abNew[uiColumn][uiRow] = true;
            const float vTileX = vX + static_cast<float>(uiColumn) * vTileWidth;
            const float vTileY = vY + static_cast<float>(uiRow) * vTileHeight;
            // Each affected tile's area is invalidated in absolute coordinates so that part is
            // redrawn.
            rkGfx.InvalidateRect(CGUIRect(vTileX, vTileY, vTileX + vTileWidth, vTileY + vTileHeight));
        }
    }
    std::memcpy(m_abTiles, abNew, sizeof(abNew));
}

void CGUITransitionDissolve::EndTransition()
{
    CGUIObject* apkObjects[2] = {m_pkSource.get(), m_pkDest.get()};
    const CGUIRect akRects[2] = {m_kSourceRect, m_kDestinationRect};
    for (unsigned int i = 0; i < 2; ++i)
    {
        if (apkObjects[i] != nullptr)
        {
            apkObjects[i]->SetRelXPos(akRects[i].GetX1());
            apkObjects[i]->SetRelYPos(akRects[i].GetY1());
            apkObjects[i]->SetWidth(akRects[i].GetWidth());
            apkObjects[i]->SetHeight(akRects[i].GetHeight());
            apkObjects[i]->InvalidateArea();
        }
    }
}
