/*
 * Tests CGUIRect, a float rectangle with two corners and a validity flag read by IsComprehensive.
 * Construction sets the flag, while the coordinate setters leave it as it is. An invalid rectangle
 * overlaps nothing, contains nothing and is skipped by Union. The edge tests pin down that near
 * edges count as inside and far edges as outside. The stream tests read origin and size through
 * StreamReaderFixture, whose Attach hands generated XML to the reader and whose m_kLog captures
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUIRect.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "StreamReaderFixture.h"
#include "Vok_File.h"

namespace
{

// Checks the flag and all four corners, so a test sees both whether a rectangle is valid and
// whether an operation reordered its corners.
void ExpectRect(const CGUIRect& rkRect, bool bValid, float vX1, float vY1, float vX2, float vY2)
{
    EXPECT_EQ(rkRect.IsComprehensive(), bValid);
    EXPECT_EQ(rkRect.GetX1(), vX1);
    EXPECT_EQ(rkRect.GetY1(), vY1);
    EXPECT_EQ(rkRect.GetX2(), vX2);
    EXPECT_EQ(rkRect.GetY2(), vY2);
}

TEST(GUIRectTest, ValidityIsSetByConstructionAndKeptBySetters)
{
    ExpectRect(CGUIRect(), false, 0, 0, 0, 0);
    ExpectRect(CGUIRect(0, 0, 10, 10), true, 0, 0, 10, 10);
    // Zero width makes a rectangle invalid.
    ExpectRect(CGUIRect(0, 0, 0, 10), false, 0, 0, 0, 10);
    // A point plus width and height: corners (2,3) and (6,8).
    ExpectRect(CGUIRect(CGUIPoint(2, 3), 4, 5), true, 2, 3, 6, 8);

    CGUIRect kInverted(10, 10, 0, 0);
    // Reversed corners give an invalid rectangle, and Normalise leaves such a rectangle untouched.
    kInverted.Normalise();
    ExpectRect(kInverted, false, 10, 10, 0, 0);

    CGUIRect kRect(0, 0, 10, 10);
    // SetX1 moves one corner past the other without clearing the flag; Normalise then swaps x to
    // 10..20.
    kRect.SetX1(20);
    EXPECT_TRUE(kRect.IsComprehensive());
    kRect.Normalise();
    ExpectRect(kRect, true, 10, 0, 20, 10);

    CGUIRect kFlat(5, 5, 5, 0);
    // SetComprehensive(true) puts the corners in order (y becomes 0..5), but the zero width keeps
    // the rectangle invalid.
    kFlat.SetComprehensive(true);
    ExpectRect(kFlat, false, 5, 0, 5, 5); // ordered, but zero wide
}

TEST(GUIRectTest, EdgesDoNotOverlapAndTheFarEdgeIsOutside)
{
    const CGUIRect kRect(0, 0, 10, 10);
    // Rectangles that only touch at an edge do not overlap.
    EXPECT_FALSE(kRect.Overlaps(CGUIRect(10, 0, 20, 10)));
    EXPECT_FALSE(kRect.Overlaps(CGUIRect(0, 10, 10, 20)));
    EXPECT_TRUE(kRect.Overlaps(CGUIRect(9.5f, 9.5f, 20, 20)));
    EXPECT_FALSE(kRect.Overlaps(CGUIRect()));
    // x = 10 is the far edge and counts as outside; (0,0) is the near corner and counts as inside.
    EXPECT_FALSE(kRect.IsInside(10, 5));
    EXPECT_TRUE(kRect.IsInside(0, 0));
    EXPECT_TRUE(kRect.IsInside(CGUIPoint(9.9f, 9.9f)));
    // Containing a rectangle allows equal far edges.
    EXPECT_TRUE(kRect.IsInside(CGUIRect(0, 0, 10, 10)));
    EXPECT_FALSE(kRect.IsInside(CGUIRect(1, 1, 11, 5)));
    // An invalid rectangle contains no point.
    EXPECT_FALSE(CGUIRect().IsInside(0, 0));
}

TEST(GUIRectTest, UnionAndIntersection)
{
    CGUIRect kUnion(0, 0, 10, 10);
    kUnion.Union(CGUIRect(5, -5, 20, 8));
    ExpectRect(kUnion, true, 0, -5, 20, 10);
    // (100,100,50,50) is reversed and so invalid; Union ignores it.
    kUnion.Union(CGUIRect(100, 100, 50, 50)); // invalid: no change
    ExpectRect(kUnion, true, 0, -5, 20, 10);
    CGUIRect kEmpty;
    // A union into an invalid rectangle takes the other rectangle as it is.
    kEmpty.Union(CGUIRect(1, 2, 3, 4));
    ExpectRect(kEmpty, true, 1, 2, 3, 4);

    CGUIRect kCut(0, 0, 10, 10);
    kCut.InterSect(CGUIRect(5, 5, 20, 20));
    ExpectRect(kCut, true, 5, 5, 10, 10);
    // Disjoint rectangles intersect to an invalid one.
    kCut.InterSect(CGUIRect(20, 20, 30, 30));
    EXPECT_FALSE(kCut.IsComprehensive());
    CGUIRect kOther(0, 0, 10, 10);
    // Intersecting with an invalid rectangle clears the flag but keeps the coordinates.
    kOther.InterSect(CGUIRect());
    ExpectRect(kOther, false, 0, 0, 10, 10);
}

TEST(GUIRectTest, ExpandMoveAndCenter)
{
    CGUIRect kRect(0, 0, 10, 10);
    // Shrinking 0..10 by 5 on each side collapses it to a point, which is invalid.
    kRect.Expand(-5, CGUIRect::EXPAND_ALL);
    ExpectRect(kRect, false, 5, 5, 5, 5);

    CGUIRect kGrow(0, 0, 10, 10);
    kGrow.Expand(2, CGUIRect::EXPAND_HORIZONTAL);
    ExpectRect(kGrow, true, -2, 0, 12, 10);
    kGrow.Move(1, 1);
    ExpectRect(kGrow, true, -1, 1, 13, 11);
    // MoveTo moves the top-left corner and keeps the 14 by 10 size.
    kGrow.MoveTo(0, 0);
    ExpectRect(kGrow, true, 0, 0, 14, 10);
    EXPECT_EQ(kGrow.GetCenter().m_vX, 7.0f);
    EXPECT_EQ(kGrow.GetCenter().m_vY, 5.0f);
    // The origin rectangle keeps the 5 by 6 size and starts at (0,0).
    ExpectRect(CGUIRect(3, 4, 8, 10).GetOriginRect(), true, 0, 0, 5, 6);
}

class GUIRectStreamTest : public zvtest::StreamReaderFixture<CGUIStreamReaderXML>
{
};

TEST_F(GUIRectStreamTest, ReadsOriginAndSize)
{
    zvtest::XmlStreamBuilder kXml;
    // X, Y, Width and Height give corners (1,2) and (31,42).
    kXml.ClassVersion(1).Float("X", 1).Float("Y", 2).Float("Width", 30).Float("Height", 40);
    Attach(kXml.Text());
    CGUIRect kRect;
    kRect.ReadFromStream();
    ExpectRect(kRect, true, 1, 2, 31, 42);
}

TEST_F(GUIRectStreamTest, NewerVersionIsLoggedAndThrown)
{
    // Versions compare as unsigned numbers, so a negative one is too new as well.
    for (int32_t iVersion : {2, -1})
    {
        m_kLog.Clear();
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(iVersion).Float("X", 1).Float("Y", 2).Float("Width", 30).Float("Height", 40);
        Attach(kXml.Text());
        CGUIRect kRect;
        EXPECT_THROW(kRect.ReadFromStream(), CGUIStreamingException) << iVersion;
        EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIRect::ReadFromStream: Incompatible class version! Current version is "
                                    "1, read version is " +
                                    std::to_string(iVersion) + ".\n"))
            << m_kLog.All();
        // The rectangle stays invalid after the rejected read.
        EXPECT_FALSE(kRect.IsComprehensive()) << iVersion;
    }
}

} // namespace
