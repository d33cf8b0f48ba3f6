/*
 * Implements the Unicode bidirectional algorithm over UTF-16 buffers as a fixed sequence of
 * passes. ResolveLevels classifies each unit, cuts the text at the first paragraph separator and
 * picks a base level. It then runs explicit, weak, neutral and implicit resolution, each pass
 * rewriting the shared types and levels arrays that the next one reads. BidiResolve reclassifies
 * with whitespace kept and then, line by line, resets whitespace levels, mirrors brackets at
 * right-to-left levels and reverses runs in place into display order. GetEmbeddingLevels stops
 * after the levels and copies them out.
 */
#include "GUIBiDiHelper.h"

#include "Vok_String.h"

// The bidirectional algorithm as state machines over a restricted set of
// character classes. Work arrays are fixed 1024-entry arrays on the stack;
// nothing is allocated.

bool CGUIBiDiHelper::ms_bActive = false;

namespace
{

enum bidi_class
{
    ON = 0,
    // N aliases ON. In resolveExplicit it means no direction override, and in the neutral pass a
    // deferred class of 0 means there is nothing to apply.
    N = ON,
    L = 1,
    R = 2,
    AN = 3,
    EN = 4,
    AL = 5,
    NSM = 6,
    CS = 7,
    ES = 8,
    ET = 9,
    BN = 10,
    S = 11,
    WS = 12,
    B = 13,
    RLO = 14,
    RLE = 15,
    LRO = 16,
    LRE = 17,
    PDF = 18
};

// Deepest embedding level. An embedding that would go past it is turned into BN and ignored.
const int MAX_LEVEL = 61;
// BidiLines ends a line right after each unit equal to this value, and the line includes that
// unit.
const unsigned short chLS = 0x15;

// Classes for units below 0x80, indexed by the unit itself.
const int TypesFromChar[128] = {
    // 0x00 - 0x0F
    ON, ON, ON, ON, ON, ON, ON, ON, ON, S, B, S, B, B, ON, ON,
    // 0x10 - 0x1F
    ON, ON, ON, ON, ON, ON, ON, ON, ON, ON, ON, ON, B, B, B, S,
    // ' ' ! " # $ % & ' ( ) * + , - . /
    WS, ON, ON, ET, ET, ET, ON, ON, ON, ON, ON, ET, CS, ET, CS, ES,
    // 0 - 9 : ; < = > ?
    EN, EN, EN, EN, EN, EN, EN, EN, EN, EN, CS, ON, ON, ON, ON, ON,
    // @ A - O
    ON, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L,
    // P - Z [ \ ] ^ _
    L, L, L, L, L, L, L, L, L, L, L, ON, ON, ON, ON, S,
    // ` a - o
    ON, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L,
    // p - z { | } ~ DEL
    L, L, L, L, L, L, L, L, L, L, L, ON, L, ON, ON, ON,
};

int ClassFromChWS(unsigned short usChar)
{
    if (usChar == 0x7C)
    {
        return L;
    }
    if (usChar < 0x80)
    {
        return TypesFromChar[usChar];
    }
    if (usChar == 0x80)
    {
        return ET;
    }
    // The Arabic block and the Arabic presentation-form blocks are AL, except 0x0660-0x066A, which
    // are AN. Every other non-ASCII unit apart from 0x80 counts as L.
    if (((usChar >= 0x0600) && (usChar <= 0x06FF)) || ((usChar >= 0xFB50) && (usChar <= 0xFEFF)))
    {
        return ((usChar >= 0x0660) && (usChar <= 0x066A)) ? AN : AL;
    }
    return L;
}

int ClassFromChN(unsigned short usChar)
{
    // Folds segment separators and whitespace into ON for level resolution. BidiResolve later
    // reclassifies with ClassFromChWS so that resolveWhitespace still sees them.
    const int iClass = ClassFromChWS(usChar);
    return ((iClass == S) || (iClass == WS)) ? ON : iClass;
}

bool odd(int i)
{
    return (i & 1) != 0;
}

int Direction(int iLevel)
{
    return odd(iLevel) ? R : L;
}

int GreaterEven(int i)
{
    // Next even level above i: 1 gives 2, and 2 gives 4.
    return odd(i) ? i + 1 : i + 2;
}

int GreaterOdd(int i)
{
    // Next odd level above i: both 1 and 2 give 3.
    return odd(i) ? i + 2 : i + 1;
}

void SetDeferredRun(int* pval, int cval, int iStart, int nval)
{
    // Overwrites the cval entries just before iStart, never going below index 0. For example,
    // iStart 5 with cval 2 sets indices 4 and 3.
    for (int i = iStart - 1; (i >= iStart - cval) && (i >= 0); --i)
    {
        pval[i] = nval;
    }
}

int resolveParagraphs(int* types, int cch)
{
    // Only the first paragraph is handled. Its separator becomes BN and is counted in the returned
    // length; everything after it is left out.
    int ich = 0;
    while ((ich < cch) && (types[ich] != B))
    {
        ++ich;
    }
    if (ich < cch)
    {
        types[ich++] = BN;
    }
    return ich;
}

int baseLevel(const int* pcls, int cch)
{
    // The first strong unit decides: L gives 0, and R or AL gives 1. Text with no strong unit
    // defaults to 0.
    for (int ich = 0; ich < cch; ++ich)
    {
        if (pcls[ich] == L)
        {
            return 0;
        }
        if ((pcls[ich] == R) || (pcls[ich] == AL))
        {
            return 1;
        }
    }
    return 0;
}

int resolveExplicit(int level, int dir, int* pcls, int* plevel, int cch, int nNest)
{
    // Each embedding code raises the level and recurses over the rest of the text, and the caller
    // adds back the count the call consumed. nLastValid is the nesting depth on entry, so a PDF at
    // that depth closes this call. A PDF closing an embedding that overflowed MAX_LEVEL only
    // lowers nNest.
    const int nLastValid = nNest;
    int ich = 0;
    for (; ich < cch; ++ich)
    {
        int cls = pcls[ich];
        switch (cls)
        {
        case LRO:
        case LRE:
        case RLO:
        case RLE:
        {
            const bool bLeft = (cls == LRO) || (cls == LRE);
            const int iNew = bLeft ? GreaterEven(level) : GreaterOdd(level);
            ++nNest;
            if (iNew <= MAX_LEVEL)
            {
                plevel[ich] = iNew;
                pcls[ich] = BN;
                const int iDir = (cls == LRE || cls == RLE) ? N : (bLeft ? L : R);
                // ich now points at the last consumed unit, and continue steps past it.
                ich += resolveExplicit(iNew, iDir, &pcls[ich + 1], &plevel[ich + 1], cch - (ich + 1), nNest);
                --nNest;
                continue;
            }
            cls = pcls[ich] = BN;
            break;
        }
        case PDF:
            cls = pcls[ich] = BN;
            if (nNest != 0)
            {
                if (nLastValid < nNest)
                {
                    --nNest;
                }
                else
                {
                    // Shrinking cch ends the loop after this PDF has taken this call's level, so
                    // the returned count includes it.
                    cch = ich;
                }
            }
            break;
        default:
            break;
        }
        // Inside an override (LRO or RLO) every unit takes the override's direction, but BN units
        // stay BN.
        if (dir != N)
        {
            cls = dir;
        }
        plevel[ich] = level;
        if (pcls[ich] != BN)
        {
            pcls[ich] = cls;
        }
    }
    return ich;
}

// Weak types.
enum bidi_state
{
    xa, xr, xl, ao, ro, lo, rt, lt, cn, ra, re, la, le, ac, rc, rs, lc, ls, ret, let
};

// XX in a nibble means the class is left unchanged. IX marks a unit whose class is deferred until
// the run it belongs to is resolved.
const int XX = 0xF;
const int IX = 0x100;

enum bidi_action
{
    xxx = (XX << 4) + XX,
    xIx = IX + xxx,
    xxN = (XX << 4) + ON,
    xxE = (XX << 4) + EN,
    xxA = (XX << 4) + AN,
    xxR = (XX << 4) + R,
    xxL = (XX << 4) + L,
    Nxx = (ON << 4) + 0xF,
    Axx = (AN << 4) + 0xF,
    ExE = (EN << 4) + EN,
    NIx = (ON << 4) + 0xF + IX,
    NxN = (ON << 4) + ON,
    NxR = (ON << 4) + R,
    NxE = (ON << 4) + EN,
    AxA = (AN << 4) + AN,
    NxL = (ON << 4) + L,
    LxL = (L << 4) + L
};

// Indexed by state and class. The high nibble is the class given to the pending deferred run, and
// the low nibble is the new class of the current unit.
const int actionWeak[20][10] = {
    //  ON,  L,   R,   AN,  EN,  AL,  NSM, CS,  ES,  ET
    {xxx, xxx, xxx, xxx, xxA, xxR, xxR, xxN, xxN, xxN}, // xa
    {xxx, xxx, xxx, xxx, xxE, xxR, xxR, xxN, xxN, xIx}, // xr
    {xxx, xxx, xxx, xxx, xxL, xxR, xxL, xxN, xxN, xIx}, // xl
    {xxx, xxx, xxx, xxx, xxA, xxR, xxN, xxN, xxN, xxN}, // ao
    {xxx, xxx, xxx, xxx, xxE, xxR, xxN, xxN, xxN, xIx}, // ro
    {xxx, xxx, xxx, xxx, xxL, xxR, xxN, xxN, xxN, xIx}, // lo
    {Nxx, Nxx, Nxx, Nxx, ExE, NxR, xIx, NxN, NxN, xIx}, // rt
    {Nxx, Nxx, Nxx, Nxx, LxL, NxR, xIx, NxN, NxN, xIx}, // lt
    {xxx, xxx, xxx, xxx, xxA, xxR, xxA, xIx, xxN, xxN}, // cn
    {xxx, xxx, xxx, xxx, xxE, xxR, xxA, xIx, xxN, xIx}, // ra
    {xxx, xxx, xxx, xxx, xxE, xxR, xxE, xIx, xIx, xxE}, // re
    {xxx, xxx, xxx, xxx, xxL, xxR, xxA, xIx, xxN, xIx}, // la
    {xxx, xxx, xxx, xxx, xxL, xxR, xxL, xIx, xIx, xxL}, // le
    {Nxx, Nxx, Nxx, Axx, AxA, NxR, NxN, NxN, NxN, NxN}, // ac
    {Nxx, Nxx, Nxx, Axx, NxE, NxR, NxN, NxN, NxN, NIx}, // rc
    {Nxx, Nxx, Nxx, Nxx, ExE, NxR, NxN, NxN, NxN, NIx}, // rs
    {Nxx, Nxx, Nxx, Axx, NxL, NxR, NxN, NxN, NxN, NIx}, // lc
    {Nxx, Nxx, Nxx, Nxx, LxL, NxR, NxN, NxN, NxN, NIx}, // ls
    {xxx, xxx, xxx, xxx, xxE, xxR, xxE, xxN, xxN, xxE}, // ret
    {xxx, xxx, xxx, xxx, xxL, xxR, xxL, xxN, xxN, xxL}, // let
};

// Next state for each state and class. Columns R, L and AL always lead to xr, xl and xa, so the
// state carries the last strong direction.
const int stateWeak[20][10] = {
    //  ON, L,  R,  AN, EN, AL, NSM, CS, ES, ET
    {ao, xl, xr, cn, cn, xa, xa, ao, ao, ao},     // xa
    {ro, xl, xr, ra, re, xa, xr, ro, ro, rt},     // xr
    {lo, xl, xr, la, le, xa, xl, lo, lo, lt},     // xl
    {ao, xl, xr, cn, cn, xa, ao, ao, ao, ao},     // ao
    {ro, xl, xr, ra, re, xa, ro, ro, ro, rt},     // ro
    {lo, xl, xr, la, le, xa, lo, lo, lo, lt},     // lo
    {ro, xl, xr, ra, re, xa, rt, ro, ro, rt},     // rt
    {lo, xl, xr, la, le, xa, lt, lo, lo, lt},     // lt
    {ao, xl, xr, cn, cn, xa, cn, ac, ao, ao},     // cn
    {ro, xl, xr, ra, re, xa, ra, rc, ro, rt},     // ra
    {ro, xl, xr, ra, re, xa, re, rs, rs, ret},    // re
    {lo, xl, xr, la, le, xa, la, lc, lo, lt},     // la
    {lo, xl, xr, la, le, xa, le, ls, ls, let},    // le
    {ao, xl, xr, cn, cn, xa, ao, ao, ao, ao},     // ac
    {ro, xl, xr, ra, re, xa, ro, ro, ro, rt},     // rc
    {ro, xl, xr, ra, re, xa, ro, ro, ro, rt},     // rs
    {lo, xl, xr, la, le, xa, lo, lo, lo, lt},     // lc
    {lo, xl, xr, la, le, xa, lo, lo, lo, lt},     // ls
    {ro, xl, xr, ra, re, xa, ret, ro, ro, ret},   // ret
    {lo, xl, xr, la, le, xa, let, lo, lo, let},   // let
};

int GetDeferredType(int action)
{
    return (action >> 4) & 0xF;
}

int GetResolvedType(int action)
{
    return action & 0xF;
}

void resolveWeak(int baselevel, int* pcls, int* plevel, int cch)
{
    // Starts as if preceded by a strong unit of the base direction.
    int state = odd(baselevel) ? xr : xl;
    int level = baselevel;
    int cchRun = 0;
    for (int ich = 0; ich < cch; ++ich)
    {
        // BN units take the current level. A BN at the very end, or just before a level change,
        // becomes a strong class of the higher level so it resolves like text. Any other BN just
        // extends a pending run.
        if (pcls[ich] == BN)
        {
            plevel[ich] = level;
            if ((ich + 1 == cch) && (level != baselevel))
            {
                pcls[ich] = Direction(level);
            }
            else if ((ich + 1 < cch) && (level != plevel[ich + 1]) && (pcls[ich + 1] != BN))
            {
                int newlevel = plevel[ich + 1];
                if (level > newlevel)
                {
                    newlevel = level;
                }
                plevel[ich] = newlevel;
                pcls[ich] = Direction(newlevel);
                level = plevel[ich + 1];
            }
            else
            {
                if (cchRun != 0)
                {
                    ++cchRun;
                }
                continue;
            }
        }
        // Classes above ET index the table as ON.
        const int cls = (pcls[ich] <= ET) ? pcls[ich] : ON;
        const int action = actionWeak[state][cls];
        const int clsRun = GetDeferredType(action);
        // Example: after R (state xr), an ET gives xIx, so it is held in a run of 1 and the state
        // becomes rt. A following EN gives ExE, which turns the held ET into EN, keeps the EN and
        // moves to re.
        if (clsRun != XX)
        {
            SetDeferredRun(pcls, cchRun, ich, clsRun);
            cchRun = 0;
        }
        const int clsNew = GetResolvedType(action);
        if (clsNew != XX)
        {
            pcls[ich] = clsNew;
        }
        if ((action & IX) != 0)
        {
            ++cchRun;
        }
        state = stateWeak[state][cls];
    }
    // A run still pending at the end is resolved as if followed by a strong unit of the last
    // level's direction.
    const int clsRun = GetDeferredType(actionWeak[state][Direction(level)]);
    if (clsRun != XX)
    {
        SetDeferredRun(pcls, cchRun, cch, clsRun);
    }
}

// Neutral types.
enum neutral_state
{
    r_state = 0, // RIGHT
    l_state,     // LEFT
    rn_state,    // NEUTRAL_RIGHT
    ln_state,    // NEUTRAL_LEFT
    a_state,     // ALL_LEFT
    na_state     // NEUTRAL_ALL
};

// En in the high nibble defers to the embedding direction. In marks a neutral that joins the
// pending run. The other constants give the deferred (high nibble) or resolved (low nibble) class.
const int En = 3 << 4;
const int In = 0x100;
const int nL = L;
const int Ln = L << 4;
const int Rn = R << 4;
const int LnL = (L << 4) + L;

const int actionNeutrals[6][5] = {
    //  ON, L,   R,   AN,  EN
    {In, 0, 0, 0, 0},        // RIGHT
    {In, 0, 0, 0, nL},       // LEFT
    {In, En, Rn, Rn, Rn},    // NEUTRAL_RIGHT
    {In, Ln, En, En, LnL},   // NEUTRAL_LEFT
    {In, 0, 0, 0, nL},       // ALL_LEFT
    {In, En, Rn, Rn, En},    // NEUTRAL_ALL
};

const int stateNeutrals[6][5] = {
    //  ON, L, R, AN, EN
    {rn_state, l_state, r_state, r_state, r_state},  // RIGHT
    {ln_state, l_state, r_state, a_state, l_state},  // LEFT
    {rn_state, l_state, r_state, r_state, r_state},  // NEUTRAL_RIGHT
    {ln_state, l_state, r_state, a_state, l_state},  // NEUTRAL_LEFT
    {na_state, l_state, r_state, a_state, l_state},  // ALL_LEFT
    {na_state, l_state, r_state, a_state, l_state},  // NEUTRAL_ALL
};

int GetDeferredNeutrals(int action, int level)
{
    action = (action >> 4) & 0xF;
    // An En deferral becomes L or R from the level's parity. Any other high nibble is itself a
    // class, with 0 meaning none.
    return (action == (En >> 4)) ? Direction(level) : action;
}

int GetResolvedNeutrals(int action)
{
    return action & 0xF;
}

void resolveNeutrals(int baselevel, int* pcls, const int* plevel, int cch)
{
    int state = odd(baselevel) ? r_state : l_state;
    int cchRun = 0;
    int level = baselevel;
    for (int ich = 0; ich < cch; ++ich)
    {
        if (pcls[ich] == BN)
        {
            if (cchRun != 0)
            {
                ++cchRun;
            }
            continue;
        }
        // Only ON, L, R, AN and EN index the table; every other class is treated as ON.
        const int cls = (pcls[ich] <= EN) ? pcls[ich] : ON;
        const int action = actionNeutrals[state][cls];
        // Example: in LEFT, an ON is held (run 1, state NEUTRAL_LEFT) and a second ON makes the
        // run 2. An L then gives Ln, turning both into L, whereas an R would give En and make them
        // the embedding direction.
        const int clsRun = GetDeferredNeutrals(action, level);
        if (clsRun != N)
        {
            SetDeferredRun(pcls, cchRun, ich, clsRun);
            cchRun = 0;
        }
        const int clsNew = GetResolvedNeutrals(action);
        if (clsNew != N)
        {
            pcls[ich] = clsNew;
        }
        if ((action & In) != 0)
        {
            ++cchRun;
        }
        state = stateNeutrals[state][cls];
        // The level of the last non-BN unit supplies the embedding direction for the next deferral
        // and for the end of the text.
        level = plevel[ich];
    }
    const int clsRun = GetDeferredNeutrals(actionNeutrals[state][Direction(level)], level);
    if (clsRun != N)
    {
        SetDeferredRun(pcls, cchRun, cch, clsRun);
    }
}

// Level increments by class. At an even level R adds 1 and AN or EN add 2; at an odd level L, AN
// and EN each add 1.
const int addLevel[2][4] = {
    //  L, R, AN, EN
    {0, 1, 2, 2}, // even
    {1, 0, 1, 1}, // odd
};

void resolveImplicit(const int* pcls, int* plevel, int cch)
{
    for (int ich = 0; ich < cch; ++ich)
    {
        // Only L, R, AN and EN change level; for example, EN at level 0 ends at 2.
        if ((pcls[ich] == BN) || (pcls[ich] < L) || (pcls[ich] > EN))
        {
            continue;
        }
        plevel[ich] += addLevel[odd(plevel[ich]) ? 1 : 0][pcls[ich] - 1];
    }
}

void resolveWhitespace(int baselevel, const int* pcls, int* plevel, int cch)
{
    int cchrun = 0;
    int oldlevel = baselevel;
    // Whitespace runs return to the base level when they end the line or precede a segment or
    // paragraph separator. Explicit codes and BN first copy the previous level and then travel
    // with the surrounding whitespace run.
    for (int ich = 0; ich < cch; ++ich)
    {
        switch (pcls[ich])
        {
        default:
            cchrun = 0;
            break;
        case WS:
            ++cchrun;
            break;
        case RLE:
        case LRE:
        case LRO:
        case RLO:
        case PDF:
        case BN:
            plevel[ich] = oldlevel;
            ++cchrun;
            break;
        case S:
        case B:
            SetDeferredRun(plevel, cchrun, ich, baselevel);
            cchrun = 0;
            plevel[ich] = baselevel;
            break;
        }
        oldlevel = plevel[ich];
    }
    SetDeferredRun(plevel, cchrun, cch, baselevel);
}

void resolveMirror(unsigned short* psz, const int* plevel, int cch)
{
    for (int ich = 0; ich < cch; ++ich)
    {
        // Only units at odd (right-to-left) levels are mirrored, and only these two bracket pairs.
        if (!odd(plevel[ich]))
        {
            continue;
        }
        switch (psz[ich])
        {
        case '<': psz[ich] = '>'; break;
        case '>': psz[ich] = '<'; break;
        case '(': psz[ich] = ')'; break;
        case ')': psz[ich] = '('; break;
        default: break;
        }
    }
}

void reverse(unsigned short* psz, int cch)
{
    // Swaps from both ends while cch is decremented in the test, so 0 or 1 units are left alone.
    for (int ich = 0; ich < --cch; ++ich)
    {
        const unsigned short usTemp = psz[ich];
        psz[ich] = psz[cch];
        psz[cch] = usTemp;
    }
}

int reorderLevel(int level, unsigned short* pszText, const int* plevel, int cch, bool fReverse)
{
    // Once an odd level is reached, that run and every deeper run inside it are reversed. A unit
    // is thus reversed once for each level from the lowest odd one up to its own.
    fReverse = fReverse || odd(level);
    int ich = 0;
    for (; ich < cch; ++ich)
    {
        // A lower level ends this run, and the count so far goes back to the caller.
        if (plevel[ich] < level)
        {
            break;
        }
        if (plevel[ich] > level)
        {
            // The deeper run is reversed first. The minus 1 offsets the loop increment so that ich
            // lands just after that run.
            ich += reorderLevel(level + 1, pszText + ich, plevel + ich, cch - ich, fReverse) - 1;
        }
    }
    if (fReverse)
    {
        reverse(pszText, ich);
    }
    return ich;
}

void reorder(int baselevel, unsigned short* pszText, const int* plevel, int cch)
{
    int ich = 0;
    while (ich < cch)
    {
        // Each call handles one run at the base level and returns its length.
        const int iDone = reorderLevel(baselevel, pszText + ich, plevel + ich, cch - ich, false);
        // A level below the base level (none arises) still moves the walk on.
        ich += (iDone > 0) ? iDone : 1;
    }
}

void BidiLines(int baselevel, unsigned short* pszLine, const int* pclsLine, int* plevelLine, int cchPara)
{
    // Lines are cut after each chLS unit or at the paragraph end. The text, class and level
    // pointers advance together, so each pass sees exactly one line.
    while (cchPara > 0)
    {
        int cchLine = 0;
        while (cchLine < cchPara)
        {
            if (pszLine[cchLine++] == chLS)
            {
                break;
            }
        }
        resolveWhitespace(baselevel, pclsLine, plevelLine, cchLine);
        resolveMirror(pszLine, plevelLine, cchLine);
        reorder(baselevel, pszLine, plevelLine, cchLine);
        pszLine += cchLine;
        plevelLine += cchLine;
        pclsLine += cchLine;
        cchPara -= cchLine;
    }
}

// Steps shared by BidiResolve and GetEmbeddingLevels: classes, paragraph,
// base level and the resolved levels; returns the paragraph's length.
int ResolveLevels(const unsigned short* pusText, int n, bool bUseSwitch, int* types, int* levels, int& baselevel)
{
    for (int i = 0; i < n; ++i)
    {
        types[i] = ClassFromChN(pusText[i]);
    }
    const int cchPara = resolveParagraphs(types, n);
    // With bUseSwitch set and IsActive() true, the base level is forced to 1; otherwise the first
    // strong character decides.
    baselevel = (bUseSwitch && CGUIBiDiHelper::IsActive()) ? 1 : baseLevel(types, cchPara);
    // Order matters: weak resolution reads the levels set by the explicit pass, neutrals rely on
    // the resolved weak classes, and implicit resolution needs the final classes.
    resolveExplicit(baselevel, N, types, levels, cchPara, 0);
    resolveWeak(baselevel, types, levels, cchPara);
    resolveNeutrals(baselevel, types, levels, cchPara);
    resolveImplicit(types, levels, cchPara);
    return cchPara;
}

} // namespace

// Returns R for an odd level and L for an even one.
int EmbeddingDirection(int iLevel)
{
    return Direction(iLevel);
}

int BidiResolve(unsigned short* paInputString, int iCharacterCount)
{
    if (paInputString == nullptr)
    {
        return 0;
    }
    // The count is clamped to 0..ciBidiMaxChars and the buffer is NUL-terminated at that length,
    // so it must hold one unit more.
    int n = (iCharacterCount < ciBidiMaxChars) ? iCharacterCount : ciBidiMaxChars;
    if (n < 0)
    {
        n = 0;
    }
    paInputString[n] = 0;
    int types[ciBidiMaxChars];
    int levels[ciBidiMaxChars];
    int baselevel = 0;
    // Only the first paragraph, cchPara units long, is reordered, and its length is the return
    // value.
    const int cchPara = ResolveLevels(paInputString, n, true, types, levels, baselevel);
    for (int i = 0; i < cchPara; ++i)
    {
        // The resolved classes are no longer needed once levels are final, so the array is
        // refilled with whitespace-aware classes for resolveWhitespace.
        types[i] = ClassFromChWS(paInputString[i]);
    }
    BidiLines(baselevel, paInputString, types, levels, cchPara);
    return cchPara;
}

void GetEmbeddingLevels(const Vok_String& kSource, int* levels)
{
    if ((kSource.GetArray() == nullptr) || (levels == nullptr))
    {
        return;
    }
    const unsigned short* pusText = kSource.GetInternalUTF16();
    int n = 0;
    // Reads at most ciBidiMaxChars units and, unlike BidiResolve, never forces the base level.
    while ((n < ciBidiMaxChars) && (pusText[n] != 0))
    {
        ++n;
    }
    int types[ciBidiMaxChars];
    int aiLevels[ciBidiMaxChars];
    int baselevel = 0;
    const int cchPara = ResolveLevels(pusText, n, false, types, aiLevels, baselevel);
    // Only cchPara levels are copied, taken before any per-line whitespace reset. Entries of
    // levels beyond the paragraph are left untouched.
    for (int i = 0; i < cchPara; ++i)
    {
        levels[i] = aiLevels[i];
    }
}
