/*
 * Checks the text that the GUI exception classes report. The base class and the stack underflow
 * exception give only the base prefix. A streaming exception adds the file and line, then the
 * expected and read tags, each only when it is non-empty. The path and line can be set after
 * construction, and a control exception keeps its object pointer through a copy, while one built
 * from a plain streaming exception carries null.
 */
#include <gtest/gtest.h>

#include <string>

#include "GUIException.h"
#include "GUIStreamingException.h"
#include "StringText.h"
#include "Vok_String.h"

namespace
{

// Every check compares the report as ASCII text, so a report that is equal only in some other
// encoding would fail.
std::string Text(const Vok_String& rkText) { return zvtest::AsciiText(rkText); }

TEST(GUIExceptionTest, BaseAndStackUnderflowReportTheBaseText)
{
    EXPECT_EQ(Text(CGUIException().Report()), "A CGUIException is thrown: ");
    EXPECT_EQ(Text(CGUIStackUnderflowException().Report()), "A CGUIException is thrown: ");
}

struct ReportCase
{
    const char* pcExpected;
    const char* pcActual;
    const char* pcReport;
};

TEST(GUIExceptionTest, StreamingReportNamesFileLineAndTheKnownTags)
{
    const ReportCase akCases[] = {
        {"XPos", "YPos", "Problem encountered while streaming file d.xml (Line 7) \nExpected tag: XPos. Read tag: YPos. \n"},
        {"", "", "Problem encountered while streaming file d.xml (Line 7) \n"},
        {"XPos", "", "Problem encountered while streaming file d.xml (Line 7) \nExpected tag: XPos. \n"},
        {"", "YPos", "Problem encountered while streaming file d.xml (Line 7) \nRead tag: YPos. \n"},
    };
    for (const ReportCase& rkCase : akCases)
    {
        const CGUIStreamingException kException("d.xml", 7, rkCase.pcExpected, rkCase.pcActual);
        EXPECT_EQ(Text(kException.Report()), rkCase.pcReport);
    }
}

TEST(GUIExceptionTest, ReportIsVirtualThroughTheBase)
{
    try
    {
        // The control exception is caught by reference to the base class, so the streaming report
        // is expected here only if Report is dispatched virtually.
        throw CGUIStreamingControlException("a.xml", 3, "", "", nullptr);
    }
    catch (const CGUIException& rkException)
    {
        EXPECT_EQ(Text(rkException.Report()), "Problem encountered while streaming file a.xml (Line 3) \n");
    }
}

TEST(GUIExceptionTest, PathAndLineCanBeSetAfterTheThrow)
{
    CGUIStreamingException kException("", 0, "", "Tag");
    kException.SetStreamingFilePath("props.xml");
    kException.SetLineNo(12);
    EXPECT_EQ(Text(kException.Report()), "Problem encountered while streaming file props.xml (Line 12) \nRead tag: Tag. \n");
}

TEST(GUIExceptionTest, ControlExceptionCarriesTheObjectButFromAStreamingExceptionNone)
{
    // A made-up pointer that the test only compares and does not dereference.
    CGUIObject* pkObject = reinterpret_cast<CGUIObject*>(static_cast<uintptr_t>(0x1000));
    CGUIStreamingControlException kWithObject("d.xml", 2, "A", "B", pkObject);
    EXPECT_EQ(kWithObject.GetGUIObject(), pkObject);
    const CGUIStreamingControlException kCopy(kWithObject);
    EXPECT_EQ(kCopy.GetGUIObject(), pkObject);

    const CGUIStreamingException kStreaming("e.xml", 5, "C", "D");
    // Converting from a plain streaming exception has no object to take, so the pointer is
    // expected to be null while the report text stays the same.
    const CGUIStreamingControlException kConverted(kStreaming);
    EXPECT_EQ(kConverted.GetGUIObject(), nullptr);
    EXPECT_EQ(Text(kConverted.Report()), Text(kStreaming.Report()));
}

} // namespace
