#include "GUIFileSysWrap.h"

#include <cstddef>
#include <new>
#include <string>

#include "GUITrace.h"
#include "Vok_File.h"

const Vok_String CGUIFileSysWrap::ms_DirSepWin("\\");
const Vok_String CGUIFileSysWrap::ms_DirSepPOSIX("/");

namespace
{
// The byte strings of the path operations take their memory from the heap like
// every other new, but an exhausted heap becomes std::bad_alloc, which each
// operation catches and reports as its false result: a standard string writes
// through whatever its allocator returns, and the firmware's new returns null.
template <typename T>
struct CheckedAllocator
{
    typedef T value_type;

    CheckedAllocator() = default;
    template <typename U>
    CheckedAllocator(const CheckedAllocator<U>&)
    {
    }

    T* allocate(std::size_t tCount)
    {
        void* pvMemory = ::operator new(tCount * sizeof(T), std::nothrow);
        if (pvMemory == nullptr)
        {
            throw std::bad_alloc();
        }
        return static_cast<T*>(pvMemory);
    }

    void deallocate(T* pkMemory, std::size_t) { ::operator delete(pkMemory); }
};

template <typename T, typename U>
bool operator==(const CheckedAllocator<T>&, const CheckedAllocator<U>&)
{
    return true;
}

template <typename T, typename U>
bool operator!=(const CheckedAllocator<T>&, const CheckedAllocator<U>&)
{
    return false;
}

typedef std::basic_string<char, std::char_traits<char>, CheckedAllocator<char>> Bytes;

// A string of uiCount code units of rkText from uiStart (none: the empty text).
Vok_String Units(const Vok_String& rkText, Vok_UInt uiStart, Vok_UInt uiCount)
{
    if (uiCount == 0)
    {
        return Vok_String("");
    }
    return Vok_String(rkText.GetInternalUTF16() + uiStart, uiCount);
}

// Splits kOrgStr around the unit at uiCut, which belongs to neither part; with
// uiCut at or past the end the whole text is the left part. The parts are made
// before they are stored, as a result may be the source itself.
void SplitAt(const Vok_String& kOrgStr, Vok_UInt uiCut, Vok_String& kLeftStr, Vok_String& kRightStr)
{
    const Vok_UInt uiLength = kOrgStr.GetLength();
    if (uiCut >= uiLength)
    {
        const Vok_String kWhole(kOrgStr);
        kLeftStr = kWhole;
        kRightStr = Vok_String("");
        return;
    }
    const Vok_String kLeft = Units(kOrgStr, 0, uiCut);
    const Vok_String kRight = Units(kOrgStr, uiCut + 1, uiLength - uiCut - 1);
    kLeftStr = kLeft;
    kRightStr = kRight;
}

// The text as UTF-8 bytes; std::bad_alloc when the heap cannot hold them.
Bytes ToUTF8Bytes(const Vok_String& rkText)
{
    unsigned char* pubText = rkText.ToUTF8_Alloc();
    if (pubText == nullptr)
    {
        throw std::bad_alloc();
    }
    Bytes kBytes;
    try
    {
        kBytes = reinterpret_cast<const char*>(pubText);
    }
    catch (...)
    {
        delete[] pubText;
        throw;
    }
    delete[] pubText;
    return kBytes;
}

// Sets rkText to the UTF-8 bytes; std::bad_alloc when the heap cannot hold the
// text (a string that holds a text, even an empty one, has a buffer).
void StoreUTF8Bytes(const Bytes& rkBytes, Vok_String& rkText)
{
    rkText.FromUTF8(reinterpret_cast<const unsigned char*>(rkBytes.c_str()));
    if (rkText.GetArray() == nullptr)
    {
        throw std::bad_alloc();
    }
}
} // namespace

CGUIFileSysWrap::CGUIFileSysWrap() : m_kCurrentPath(), m_kDrivesList()
{
}

CGUIFileSysWrap::~CGUIFileSysWrap()
{
    DeInit();
}

void CGUIFileSysWrap::DeInit()
{
    CGUIDirInfo* pkDirInfo = nullptr;
    while (m_kDrivesList.RemoveFront(pkDirInfo))
    {
        delete pkDirInfo;
    }
}

bool CGUIFileSysWrap::GetSeparatorByte(char& rcSeparator) const
{
    try
    {
        const Bytes kSeparator = ToUTF8Bytes(GetDirSeparator());
        if (kSeparator.size() != 1 || static_cast<unsigned char>(kSeparator[0]) >= 0x80)
        {
            return false;
        }
        rcSeparator = kSeparator[0];
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void CGUIFileSysWrap::SeparateString(const Vok_String& kOrgStr, Vok_String& kLeftStr, Vok_String& kRightStr,
                                     const Vok_String& kSeparator, bool bFromLeftMost)
{
    const Vok_UInt uiLength = kOrgStr.GetLength();
    if (bFromLeftMost)
    {
        // Only the first character of the separator is cut away.
        SplitAt(kOrgStr, kOrgStr.Find(kSeparator, 0, false), kLeftStr, kRightStr);
        return;
    }

    if (kSeparator.IsEmpty())
    {
        CGUITrace::Log("ERROR: ", "CGUIFileSysWrap::SeparateString: The length of separator is 0.\n",
                       "framework/Source/Core/GUIFileSysWrap", Vok_String(__LINE__));
        SplitAt(kOrgStr, uiLength, kLeftStr, kRightStr);
        return;
    }

    // Only the first character of the separator, taken as 8-bit text, counts.
    Vok_UTF16 usSeparator = 0;
    char* pcSeparator = kSeparator.ToASCII_Alloc();
    if (pcSeparator != nullptr)
    {
        usSeparator = static_cast<unsigned char>(pcSeparator[0]);
        delete[] pcSeparator;
    }

    const Vok_UTF16* pusText = kOrgStr.GetInternalUTF16();
    Vok_UInt uiFound = uiLength;
    for (Vok_UInt i = uiLength; i > 0; --i)
    {
        if (usSeparator != 0 && pusText[i - 1] == usSeparator)
        {
            uiFound = i - 1;
            break;
        }
    }
    SplitAt(kOrgStr, uiFound, kLeftStr, kRightStr);
}

Vok_String CGUIFileSysWrap::GetFileName(const Vok_String& rkFileName) const
{
    Vok_String kLeft;
    Vok_String kRight;
    SeparateString(MakePlatformPath(rkFileName), kLeft, kRight, GetDirSeparator(), false);
    if (kRight.IsEmpty())
    {
        return rkFileName;
    }
    return kRight;
}

Vok_String CGUIFileSysWrap::GetFileSuffix(const Vok_String& rkFileName) const
{
    Vok_String kLeft;
    Vok_String kRight;
    SeparateString(GetFileName(rkFileName), kLeft, kRight, Vok_String("."), false);
    return kRight;
}

Vok_String CGUIFileSysWrap::MakeDirectoryPath(const Vok_String& kPath) const
{
    Vok_String kResult(kPath);
    if (!kResult.IsEmpty())
    {
        const Vok_String& rkSeparator = GetDirSeparator();
        if (!(kResult.GetCharacterAt(kResult.GetLength() - 1) == rkSeparator))
        {
            kResult += rkSeparator;
        }
    }
    return kResult;
}

int CGUIFileSysWrap::CountNumberOfSeparators(const unsigned char* pPath) const
{
    if (pPath == nullptr)
    {
        return 0;
    }
    char cSeparator = 0;
    if (!GetSeparatorByte(cSeparator))
    {
        return -1;
    }
    int iCount = 0;
    for (const unsigned char* p = pPath; *p != 0; ++p)
    {
        if (*p == static_cast<unsigned char>(cSeparator))
        {
            ++iCount;
        }
    }
    return iCount;
}

bool CGUIFileSysWrap::MakeNormalizedPlatformPath(const Vok_String& kOrgPath, Vok_String& kResultPath) const
{
    char s = 0;
    if (!GetSeparatorByte(s))
    {
        return false;
    }
    try
    {
        // A copy of a text that is not empty has a buffer: none means the heap
        // could not hold the platform's form of the path.
        const Vok_String kPlatformPath = MakePlatformPath(kOrgPath);
        if (!kOrgPath.IsEmpty() && (kPlatformPath.GetArray() == nullptr))
        {
            throw std::bad_alloc();
        }
        Bytes kPath = ToUTF8Bytes(kPlatformPath);

        // A leading "./" goes.
        if (kPath.size() >= 2 && kPath[0] == '.' && kPath[1] == s)
        {
            kPath.erase(0, 2);
        }

        // "/./" becomes "/", searching again from the same place, so that runs
        // collapse.
        const Bytes kDotStep = Bytes(1, s) + "." + Bytes(1, s);
        for (Bytes::size_type uiPos = kPath.find(kDotStep); uiPos != Bytes::npos;
             uiPos = kPath.find(kDotStep, uiPos))
        {
            kPath.erase(uiPos, 2);
        }

        // A trailing "/." goes.
        if (kPath.size() >= 2 && kPath[kPath.size() - 2] == s && kPath[kPath.size() - 1] == '.')
        {
            kPath.erase(kPath.size() - 2);
        }

        // Leading parent steps stay; the limit keeps the collapsing out of them.
        Bytes::size_type uiLimit = 0;
        while (kPath.compare(uiLimit, 2, "..") == 0 && (uiLimit + 2 == kPath.size() || kPath[uiLimit + 2] == s))
        {
            uiLimit += 2;
            while (uiLimit < kPath.size() && kPath[uiLimit] == s)
            {
                ++uiLimit;
            }
        }

        // Each ".." step removes the component before it.
        Bytes::size_type q = kPath.find("..", uiLimit);
        while (q != Bytes::npos)
        {
            const bool bStep = (q > uiLimit) && (kPath[q - 1] == s) && (q + 2 == kPath.size() || kPath[q + 2] == s);
            if (!bStep)
            {
                q = kPath.find("..", q + 1);
                continue;
            }
            // The separator in front of the previous component: the last one before
            // q - 1 that lies after the limit.
            Bytes::size_type uiPrevSep = Bytes::npos;
            for (Bytes::size_type i = q - 1; i > uiLimit + 1;)
            {
                --i;
                if (kPath[i] == s)
                {
                    uiPrevSep = i;
                    break;
                }
            }
            // The end of the ".." step: its separator, or the end of the path.
            const Bytes::size_type uiStepEnd = q + 2;
            if (uiPrevSep != Bytes::npos)
            {
                kPath = kPath.substr(0, uiPrevSep) + kPath.substr(uiStepEnd);
                q = kPath.find("..", uiPrevSep);
            }
            else
            {
                const Bytes kRest = (uiStepEnd < kPath.size()) ? kPath.substr(uiStepEnd + 1) : Bytes();
                kPath = kPath.substr(0, uiLimit) + kRest;
                q = kPath.find("..", uiLimit);
            }
        }

        StoreUTF8Bytes(kPath, kResultPath);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool CGUIFileSysWrap::CreateRelativePath(const Vok_String& kFromPath, const Vok_String& kToPath,
                                         Vok_String& kResultPath) const
{
    Vok_String kFrom;
    Vok_String kTo;
    if (!MakeNormalizedPlatformPath(kFromPath, kFrom) || !MakeNormalizedPlatformPath(kToPath, kTo))
    {
        return false;
    }
    char s = 0;
    if (!GetSeparatorByte(s))
    {
        return false;
    }
    try
    {
        const Bytes F = ToUTF8Bytes(kFrom);
        const Bytes T = ToUTF8Bytes(kTo);
        const Bytes::size_type uiShorter = (F.size() < T.size()) ? F.size() : T.size();
        Bytes::size_type n = 0;
        while (n < uiShorter && F[n] == T[n])
        {
            ++n;
        }

        if (n == uiShorter)
        {
            const Bytes R = (F.size() > T.size()) ? F.substr(n) : T.substr(n);
            if (R.empty() || R[0] == s)
            {
                Bytes kResult;
                if (T.size() < F.size())
                {
                    const int iLevels = CountNumberOfSeparators(reinterpret_cast<const unsigned char*>(R.c_str()));
                    if (iLevels < 0)
                    {
                        return false;
                    }
                    for (int i = 0; i < iLevels; ++i)
                    {
                        if (i > 0)
                        {
                            kResult += s;
                        }
                        kResult += "..";
                    }
                }
                else
                {
                    kResult = "." + R;
                }
                StoreUTF8Bytes(kResult, kResultPath);
                return true;
            }
        }

        // Back to the separator that ends the common directories.
        while (n > 0 && (n >= F.size() || F[n] != s))
        {
            --n;
        }
        if (n < 1)
        {
            return false;
        }
        const int iLevels = CountNumberOfSeparators(reinterpret_cast<const unsigned char*>(F.c_str() + n));
        if (iLevels < 0)
        {
            return false;
        }
        Bytes kResult;
        for (int i = 0; i < iLevels; ++i)
        {
            kResult += "..";
            kResult += s;
        }
        if (n + 1 < T.size())
        {
            kResult += T.substr(n + 1);
        }
        StoreUTF8Bytes(kResult, kResultPath);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

Vok_File* CGUIFileSysWrap::OpenPlatformFile(const Vok_String& kPath, unsigned uiMode) const
{
    unsigned char* pubPath = kPath.ToUTF8_Alloc();
    Vok_File* pkFile = new (std::nothrow) Vok_PlatformFile(reinterpret_cast<const char*>(pubPath), uiMode);
    delete[] pubPath;
    return pkFile;
}

Vok_Int CGUIFileSysWrap::GetFileDateTime(const Vok_String& kPath) const
{
    (void)kPath;
    return -1;
}

Vok_Int CGUIFileSysWrap::GetFileSize(const Vok_String& kPath) const
{
    (void)kPath;
    return -1;
}
