// Text: a 40-character Latin line in DejaVu Sans at 16 px drawn through the
// graphics wrapper on the raster engine into the 800 x 480 RGB565 screen with
// a warm glyph cache, beside cairo drawing the same line with the same font
// file and size into an RGB16_565 image; measuring the same line beside
// cairo's text extents; shaping and reordering a 200-character mixed Arabic
// and Latin paragraph beside GNU FriBidi doing the same. Prints lines (or
// paragraphs) per second and the ratio to the peer.

#include "FntWrapFreeType.h"
#include "ArabicUTFConverter.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "Vok_String.h"

#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Two scenes, each built lazily on first use, back the benchmarks. Scene packs the font file into
// an in-memory resource image and brings up the graphics wrapper, resource handler and FreeType
// wrapper in that order. It then registers the font under ceFont and draws one frame. CairoScene
// loads the same bytes into a FreeType face, wrapped as a cairo font face over a 565 image
// surface. Each draw iteration renders g_iLinesPerPass lines; measure and bidi iterations handle
// one line or paragraph. RatioReporter keeps each median's items per second by function name and
// prints the paired table once every run has ended.
const int W = 800, H = 480;
const char* const cpcLine = "The quick brown fox jumps over a lazy dog";
// The handle the font is registered under in Scene and selected by DoDraw and the measure
// benchmark.
const FontResource_t ceFont = static_cast<FontResource_t>(1);
// Both draw benchmarks multiply their item count by this, so their rates are lines per second, not
// frames.
int g_iLinesPerPass = 100;

// Valid only once CGfxWrapGorv::CreateInstance has run in Scene's constructor.
CGfxWrap& Gfx()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

// The 40-character line, drawn g_iLinesPerPass times whenever it is drawn.
class TextLine : public CGUIObject
{
public:
    // The rectangle 20, 200, 400 x 24 matches the one Frame invalidates, 20, 200 to 420, 224, so
    // each frame redraws this object.
    TextLine(CGUICompositeObject* pkParent) : CGUIObject(pkParent, 20, 200, 400, 24), m_kText(cpcLine) {}
    // Sets font, spacing and colour on every draw, because the wrapper's state is shared with the
    // measure benchmark. It then draws the same string at the same point g_iLinesPerPass times.
    bool DoDraw() override
    {
        Gfx().SetFont(ceFont);
        Gfx().SetFontSpacing(0.0f);
        Gfx().SetForegroundColor(0xFF000000u);
        for (int i = 0; i < g_iLinesPerPass; ++i)
            Gfx().Text(20.0f, 200.0f, &m_kText);
        return true;
    }
    Vok_String m_kText;
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, static_cast<float>(W), static_cast<float>(H)) {}
};

std::vector<uint8_t> FontBytes()
{
    std::ifstream kFile(ZV_DEJAVU_SANS, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
}

struct Scene
{
    Scene()
    {
        aFont = FontBytes();
        // A resource file image with the font as its one entry (version 2,
        // alignment 4, words big-endian).
        const std::string kName = "DejaVuSans.ttf";
        // The name plus its terminator, rounded up to a multiple of 4. "DejaVuSans.ttf" has 14
        // characters, so 15 bytes round to 16, and uiDirectory is 32 + 16 + 8 = 56.
        const uint32_t uiNameBytes = ((static_cast<uint32_t>(kName.size()) + 1 + 3) / 4) * 4;
        const uint32_t uiDirectory = 32 + uiNameBytes + 8;
        aImage.assign(uiDirectory, 0);
        // Writes a word most significant byte first, so 56 becomes 00 00 00 38.
        auto Put = [&](size_t uiPos, uint32_t uiValue) {
            for (int i = 0; i < 4; ++i)
                aImage[uiPos + i] = static_cast<uint8_t>(uiValue >> (24 - 8 * i));
        };
        Put(0, 2);
        // The offset the font bytes are appended at; offset 12 holds that plus the font size,
        // which is the whole image's length.
        Put(4, uiDirectory);
        Put(8, 1);
        Put(12, uiDirectory + static_cast<uint32_t>(aFont.size()));
        Put(16, 4);
        std::memcpy(&aImage[32], kName.c_str(), kName.size());
        // The one pad byte after the name's terminator.
        Put(32 + uiNameBytes, static_cast<uint32_t>(aFont.size()));
        // The entry's size and offset follow the padded name at 48 and 52.
        Put(32 + uiNameBytes + 4, uiDirectory);
        aImage.insert(aImage.end(), aFont.begin(), aFont.end());

        // The order matters: the resource data must be set before the font name can be registered,
        // and the GUI objects come after the wrappers they draw through.
        CGfxWrapGorv::CreateInstance(&kEnv);
        CGUIResourceFileHandler::CreateInstance();
        bImageOk = CGUIComponentManager::GetInstance().GetResourceFileHandler().SetResourceData(
            aImage.data(), static_cast<Vok_UInt>(aImage.size()));
        CFntWrapFreeType::CreateInstance(16384, 10, 10);
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        // The name must match the entry name written into the image above.
        rkResources.RegisterFontResource(kName.c_str(), ceFont, 16, 0, true);
        rkResources.RequestFontResource(ceFont);
        pkRoot = new Root();
        pkLine = new TextLine(pkRoot);
        // One frame drawn here warms the glyph cache before any timed loop.
        Frame();
    }
    // Teardown runs in reverse of creation: GUI objects, then the font wrapper, then the graphics
    // wrapper.
    ~Scene()
    {
        delete pkRoot;
        CGUIComponentManager::GetInstance().DeleteFntWrap();
        CGfxWrap::DeleteInstance();
    }
    void Frame()
    {
        // Only the text line's area is invalidated, so each redraw covers just that object.
        Gfx().InvalidateRect(CGUIRect(20, 200, 420, 224));
        Gfx().RedrawGUI();
    }

    CGfxEnvHost kEnv;
    std::vector<uint8_t> aFont;
    std::vector<uint8_t> aImage;
    bool bImageOk = false;
    Root* pkRoot = nullptr;
    TextLine* pkLine = nullptr;
};

Scene& TheScene()
{
    static Scene s_kScene;
    return s_kScene;
}

struct CairoScene
{
    // aFont is filled before FT_New_Memory_Face and must live until FT_Done_Face, because FreeType
    // reads memory faces in place.
    CairoScene()
    {
        FT_Init_FreeType(&pkLibrary);
        aFont = FontBytes();
        FT_New_Memory_Face(pkLibrary, aFont.data(), static_cast<FT_Long>(aFont.size()), 0, &pkFace);
        pkSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, W, H);
        pkCairo = cairo_create(pkSurface);
        pkFontFace = cairo_ft_font_face_create_for_ft_face(pkFace, 0);
        cairo_set_font_face(pkCairo, pkFontFace);
        cairo_set_font_size(pkCairo, 16.0);
        cairo_set_source_rgb(pkCairo, 0, 0, 0);
    }
    // The cairo font face is destroyed before the FreeType face it wraps, and the face before its
    // library.
    ~CairoScene()
    {
        cairo_destroy(pkCairo);
        cairo_surface_destroy(pkSurface);
        cairo_font_face_destroy(pkFontFace);
        FT_Done_Face(pkFace);
        FT_Done_FreeType(pkLibrary);
    }
    FT_Library pkLibrary = nullptr;
    FT_Face pkFace = nullptr;
    std::vector<uint8_t> aFont;
    cairo_surface_t* pkSurface = nullptr;
    cairo_t* pkCairo = nullptr;
    cairo_font_face_t* pkFontFace = nullptr;
};

CairoScene& TheCairo()
{
    static CairoScene s_kScene;
    return s_kScene;
}

void BM_Draw_Line_Zelvaran(benchmark::State& rkState)
{
    Scene& rkScene = TheScene();
    for (auto _ : rkState)
        rkScene.Frame();
    rkState.SetItemsProcessed(rkState.iterations() * g_iLinesPerPass);
}

void BM_Draw_Line_Cairo(benchmark::State& rkState)
{
    CairoScene& rkScene = TheCairo();
    for (auto _ : rkState)
    {
        for (int i = 0; i < g_iLinesPerPass; ++i)
        {
            // cairo's current point is the text's baseline origin.
            cairo_move_to(rkScene.pkCairo, 20, 215);
            cairo_show_text(rkScene.pkCairo, cpcLine);
        }
        // Flushing inside the loop makes each iteration finish its pending drawing on the surface.
        cairo_surface_flush(rkScene.pkSurface);
    }
    rkState.SetItemsProcessed(rkState.iterations() * g_iLinesPerPass);
}

void BM_Measure_Line_Zelvaran(benchmark::State& rkState)
{
    // Called only for its side effects: it brings up the wrapper and registers the font that Gfx()
    // and ceFont rely on.
    TheScene();
    const Vok_String kText(cpcLine);
    Gfx().SetFont(ceFont);
    float vWidth = 0.0f, vHeight = 0.0f;
    for (auto _ : rkState)
    {
        Gfx().RequiredSpace(&kText, vWidth, vHeight);
        benchmark::DoNotOptimize(vWidth);
    }
    rkState.SetItemsProcessed(rkState.iterations());
}

void BM_Measure_Line_Cairo(benchmark::State& rkState)
{
    CairoScene& rkScene = TheCairo();
    cairo_text_extents_t kExtents;
    for (auto _ : rkState)
    {
        cairo_text_extents(rkScene.pkCairo, cpcLine, &kExtents);
        benchmark::DoNotOptimize(kExtents.x_advance);
    }
    rkState.SetItemsProcessed(rkState.iterations());
}

// 200 characters: Arabic words, Latin words, digits and punctuation.
std::vector<unsigned short> Paragraph()
{
    const std::vector<std::vector<unsigned short>> aaWords = {
        {0x0645, 0x0631, 0x062D, 0x0628, 0x0627},
        {'h', 'e', 'l', 'l', 'o'},
        {0x0627, 0x0644, 0x0639, 0x0627, 0x0644, 0x0645},
        {'1', '2', '.', '5'},
        {0x0644, 0x0627, 0x0628, 0x064E, 0x0629},
        {'w', 'o', 'r', 'l', 'd', ','},
    };
    std::vector<unsigned short> aText;
    for (size_t i = 0; aText.size() < 200; ++i)
    {
        const std::vector<unsigned short>& rkWord = aaWords[i % aaWords.size()];
        aText.insert(aText.end(), rkWord.begin(), rkWord.end());
        aText.push_back(' ');
    }
    aText.resize(200);
    return aText;
}

void BM_Bidi_Paragraph_Zelvaran(benchmark::State& rkState)
{
    std::vector<unsigned short> aText = Paragraph();
    aText.push_back(0);
    // The string is built once outside the loop, so only ConvertArabic is timed.
    const Vok_String kText(aText.data(), 0);
    for (auto _ : rkState)
    {
        bool bConverted = false;
        Vok_String kShown = ArabicUTFConverter::ConvertArabic(kText, bConverted);
        benchmark::DoNotOptimize(kShown.GetArray());
    }
    rkState.SetItemsProcessed(rkState.iterations());
}

void BM_Bidi_Paragraph_FriBidi(benchmark::State& rkState)
{
    const std::vector<unsigned short> aText = Paragraph();
    std::vector<FriBidiChar> aLogical(aText.begin(), aText.end());
    std::vector<FriBidiChar> aVisual(aLogical.size() + 1);
    for (auto _ : rkState)
    {
        // Reset every iteration because fribidi_log2vis writes the resolved paragraph direction
        // back into eBase.
        FriBidiParType eBase = FRIBIDI_PAR_ON;
        benchmark::DoNotOptimize(fribidi_log2vis(aLogical.data(), static_cast<FriBidiStrIndex>(aLogical.size()),
                                                 &eBase, aVisual.data(), nullptr, nullptr, nullptr));
    }
    rkState.SetItemsProcessed(rkState.iterations());
}

// Five repetitions with aggregates only produce the "median" run that RatioReporter reads.
BENCHMARK(BM_Draw_Line_Zelvaran)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw_Line_Cairo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Measure_Line_Zelvaran)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Measure_Line_Cairo)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bidi_Paragraph_Zelvaran)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bidi_Paragraph_FriBidi)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the medians as items per second and the ratio to the peer.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Passes runs to the console first, then keeps each median's items_per_second under its
    // function name, such as BM_Draw_Line_Cairo.
    void ReportRuns(const std::vector<Run>& akRuns) override
    {
        ConsoleReporter::ReportRuns(akRuns);
        for (const Run& rkRun : akRuns)
        {
            if (rkRun.aggregate_name == "median")
            {
                const auto kIter = rkRun.counters.find("items_per_second");
                if (kIter != rkRun.counters.end())
                    m_kRates[rkRun.run_name.function_name] = kIter->second.value;
            }
        }
    }
    // Runs after every benchmark has reported, so all rates needed for the table are present.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %16s %16s %8s\n", "case", "ours per s", "peer per s", "ratio");
        for (const char* pcCase : {"Draw_Line", "Measure_Line"})
            Print(pcCase, "Cairo");
        Print("Bidi_Paragraph", "FriBidi");
    }

private:
    // Builds the two names from the case, for example BM_Draw_Line_Zelvaran and
    // BM_Draw_Line_Cairo. operator[] yields 0 for a rate never stored, and a peer rate of 0 prints
    // a ratio of 0 rather than dividing.
    void Print(const std::string& kCase, const std::string& kPeer)
    {
        const double vOurs = m_kRates["BM_" + kCase + "_Zelvaran"];
        const double vPeer = m_kRates["BM_" + kCase + "_" + kPeer];
        std::printf("%-28s %16.0f %16.0f %8.2f\n", (kCase + " vs " + kPeer).c_str(), vOurs, vPeer,
                    vPeer > 0 ? vOurs / vPeer : 0.0);
    }
    std::map<std::string, double> m_kRates;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter kReporter;
    // The custom reporter is passed as the display reporter, so its table follows the usual
    // console output.
    benchmark::RunSpecifiedBenchmarks(&kReporter);
    benchmark::Shutdown();
    return 0;
}
