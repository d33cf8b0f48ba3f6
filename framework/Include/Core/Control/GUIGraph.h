// Draws up to ten functions y = f(x), supplied by the application, over
// linear or logarithmic axes with labels, tick marks and helper lines. The
// origin can be moved by dragging and is brought back by a double click.
#ifndef GUIGRAPH_H
#define GUIGRAPH_H

#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIFontResource.h"
#include "GUIObject.h"
#include "Vok_TArray.h"

// A function the graph draws; the graph never deletes it.
class CGUIGraphFunction
{
public:
    virtual ~CGUIGraphFunction() {}
    virtual float operator()(float& vX) = 0;
};

class CGUIGraph : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned GRAPH_CLASS_VERSION = 1;
    static constexpr unsigned GRAPH_CLASS_MIN_VERSION = 0;
    static constexpr Vok_UInt INDEX_AXISCOLOR = 0;
    static constexpr Vok_UInt INDEX_HELPERCOLOR = 1;
    static constexpr Vok_UInt INDEX_LINECOLOR = 10;
    static constexpr unsigned MAX_NUMBER_OF_FUNCTIONS = 10;
    static constexpr Vok_UByte MAX_NUMBER_OF_DECIMALS = 7;

    CGUIGraph();
    ~CGUIGraph() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    bool IsHighlightable() const override;
    void OnColorPropertyChange() override { InvalidateArea(); }

    // Puts a function into slot 0 to 9 (null empties it); other slots are
    // ignored.
    void SetFunction(unsigned uiIndex, CGUIGraphFunction* pkFunction);
    void SetLineColor(unsigned uiIndex, Vok_UInt uiColor);
    void SetAxisX(CGUICommonEnums::AxisStyle_t eStyle, float vScaling, unsigned uiLabelSpacing, unsigned uiLogBase);
    void SetAxisY(CGUICommonEnums::AxisStyle_t eStyle, float vScaling, unsigned uiLabelSpacing, unsigned uiLogBase);
    void SetValueSpacingX(unsigned uiSpacing) { m_uiValueSpacingX = uiSpacing; }
    void SetHelpLines(CGUICommonEnums::AxisAlignment_t eHelpLines) { m_eHelpLines = eHelpLines; }
    void SetInteractive(bool bInteractive) { m_bInteractive = bInteractive; }
    float GetOffsetX() const { return m_vOffsetX; }
    float GetOffsetY() const { return m_vOffsetY; }
    bool IsFloatForX() const { return m_bFloatForX; }
    bool IsFloatForY() const { return m_bFloatForY; }
    Vok_UByte GetDecimalsX() const { return m_ubDecimalsX; }
    Vok_UByte GetDecimalsY() const { return m_ubDecimalsY; }

    static float Lin2Log(unsigned uiBase, float vValue);
    // The logarithm of the value to the base (minus infinity for 0, which
    // leaves a gap in a curve); 0 for negative values and for a base without a
    // logarithm.
    static float Log2Lin(unsigned uiBase, float vValue);

protected:
    void Init();
    void DeInit();
    void CalcDecimals();
    void DrawAxis();
    void DrawData(unsigned uiIndex);
    Vok_String LabelText(float vValue, CGUICommonEnums::AxisStyle_t eStyle, bool bFloat, Vok_UByte ubDecimals,
                         unsigned uiLogBase) const;

    CGUICommonEnums::AxisStyle_t m_eAxisStyleX;
    float m_vScalingX;
    unsigned m_uiLabelSpacingX;
    unsigned m_uiValueSpacingX;
    unsigned m_uiLogBaseX;
    bool m_bFloatForX;
    Vok_UByte m_ubDecimalsX;
    CGUICommonEnums::AxisStyle_t m_eAxisStyleY;
    float m_vScalingY;
    unsigned m_uiLabelSpacingY;
    unsigned m_uiLogBaseY;
    bool m_bFloatForY;
    Vok_UByte m_ubDecimalsY;
    float m_vOffsetX;
    float m_vOffsetY;
    FontResource_t m_eFontID;
    Vok_UInt m_uiAxisColor;
    float m_vAxisLineWidth;
    Vok_UInt m_uiLineColor;
    float m_vDrawLineWidth;
    CGUICommonEnums::AxisAlignment_t m_eHelpLines;
    Vok_UInt m_uiHelpLineColor;
    float m_vHelpLineWidth;
    Vok_TArray<CGUIGraphFunction*> m_pkFunction;
    unsigned m_uiNumberLineColors;
    bool m_bInteractive;

private:
    CGUIGraph(const CGUIGraph&);
    CGUIGraph& operator=(const CGUIGraph&);
};

#endif
