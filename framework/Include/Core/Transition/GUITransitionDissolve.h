// Reveals the destination tile by tile on a 10 x 10 grid, in a wave that
// spreads from its top-left tile: only the tiles reached in a step are
// invalidated, so the rest of the screen keeps the old picture until the wave
// gets there.
#ifndef GUITRANSITIONDISSOLVE_H
#define GUITRANSITIONDISSOLVE_H

#include "GUIRect.h"
#include "GUITransitionBase.h"

class CGUITransitionDissolve : public CGUITransitionBase
{
public:
    static constexpr unsigned int TILES = 10;

    // The frame rate makes about 21 steps of any transition time.
    CGUITransitionDissolve(unsigned int uiTransitionTime, bool bAutoDelete);

    bool IsTileSet(unsigned int uiColumn, unsigned int uiRow) const { return m_abTiles[uiColumn][uiRow]; }

protected:
    void InitTransition() override;
    void EndTransition() override;
    void UpdateTransition(float vProgress) override;

private:
    CGUIRect m_kSourceRect;
    CGUIRect m_kDestinationRect;
    bool m_abTiles[TILES][TILES];
    bool m_bFirstStepOfTransition;
};

#endif
