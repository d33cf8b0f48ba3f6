// Keeps the tokens that a recording reader passes on while the framework
// reads a dialog file, and follows the object frames in them.
//
// The factory manager opens and closes every object and member with a
// boundary of any name ("" as the expected tag). Such a boundary opens a
// frame when the next read is a class ID ("ControlClassID", "CommandClassID",
// ...) and closes the innermost frame otherwise. In a binary file the
// boundaries have no names; they are named here: a control by the XML tag of
// the object the factories made, a member by its kind ("GUIText",
// "GUICommand", ...).
//
// The factory manager keeps what was read of a control whose reader threw an
// exception other than a streaming one, and reads on. Such a control is
// caught here: when its frame closes, the factory manager's current object is
// not the one it was when the frame opened.
//
// The firmware takes a frame's names as they come; in a file that names its
// boundaries the recorder holds a control's frame to the tag of its object
// (its class's, or the one the control around it gives it once it has read
// it, as a scroll view names its clipper) and every frame's closing tag to its
// opening one. Frames nested deeper than cuiMaxFrameDepth end the recording:
// the framework reads them by recursion.
#ifndef ZVDLG_TOKENRECORDER_H
#define ZVDLG_TOKENRECORDER_H

#include <cstdint>
#include <string>
#include <vector>

#include "SafeGUIObjectPtr.h"
#include "StreamToken.h"

class CGUIObject;

namespace zvdlg
{

class TokenRecorder
{
public:
    // bNamedBoundaries: the file names its boundaries (XML).
    explicit TokenRecorder(bool bNamedBoundaries);

    // A boundary consumed; kRequested is the name the reading code asked for
    // ("" for any), kRead the name found in the file (empty in binary).
    void Boundary(const std::string& kRequested, const std::string& kRead, uint32_t uiPosition);
    void Value(const StreamToken& rkToken);
    // The first failure is kept; later ones add nothing.
    void Fail(const std::string& kWhat);

    // Checks the names of the control frames that differ from their class's
    // tag against the tags their objects have now: to be called once the
    // dialog has been read, while its objects still exist.
    void CheckFrameNames();

    // Ends the recording: closes a boundary still undecided and checks that
    // every frame was closed. False with the reason when the recording
    // failed.
    bool Finish(std::string& rkError);

    bool HasFailed() const { return !m_kError.empty(); }
    // A frame opened deeper than cuiMaxFrameDepth: nothing more may be read.
    bool TooDeep() const { return m_bTooDeep; }
    static const size_t cuiMaxFrameDepth = 16384;
    // The file position after the last read, kept by the reader.
    void NoteEnd(uint32_t uiEnd) { m_uiEnd = uiEnd; }
    uint32_t End() const { return m_uiEnd; }
    // Where the last token was read ("line 12", "byte 40"); empty before the
    // first.
    std::string LastPosition() const
    {
        return m_aTokens.empty() ? std::string() : Where(m_aTokens.back().uiPosition);
    }
    // The innermost object being read ("the object of class ID -35 that
    // begins at line 510"); empty outside every object.
    std::string InnermostObject() const;
    const std::vector<StreamToken>& Tokens() const { return m_aTokens; }

private:
    enum FrameKind_t
    {
        FRAME_CONTROL,
        FRAME_TEXT,
        FRAME_COMMAND,
        FRAME_BEHAVIOUR,
        FRAME_LAYOUTER,
        FRAME_ANIMATION
    };
    struct Frame
    {
        size_t uiToken;
        FrameKind_t eKind;
        int32_t iClassID;
        CGUIObject* pkPrevious;
    };
    // A control frame named otherwise than its class's tag, until the object's
    // own tag is known.
    struct NameToCheck
    {
        size_t uiToken;
        int32_t iClassID;
        std::string kClassTag;
        CSafeGUIObjectPtr kObject;
    };

    // Decides the boundary before the token about to be added, and names a
    // control's opening boundary once its object exists.
    void Settle(const StreamToken* pkNext);
    static bool FrameKindOf(const std::string& kIDTag, FrameKind_t& reKind);
    std::string Where(uint32_t uiPosition) const;
    // Why the frame could not be read: a bad value in it when one is seen,
    // otherwise the frame's kind, class ID and beginning, and pcEnd.
    std::string FrameFailure(const Frame& rkFrame, const char* pcEnd) const;
    // "the object of class ID -21 that begins at line 12", for messages.
    std::string FrameName(const Frame& rkFrame) const;

    bool m_bNamedBoundaries;
    std::vector<StreamToken> m_aTokens;
    std::vector<Frame> m_aFrames;
    std::vector<NameToCheck> m_akNamesToCheck;
    // An any-name boundary whose role the next token tells.
    bool m_bPending;
    size_t m_uiPendingToken;
    CGUIObject* m_pkCurrentAtPending;
    // A control frame whose opening boundary still needs its name.
    bool m_bAwaitingName;
    std::string m_kError;
    uint32_t m_uiEnd;
    bool m_bTooDeep;
};

} // namespace zvdlg

#endif
