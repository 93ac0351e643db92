#include "engine/widgets/graphics/font.h"

#include "engine/core/per_app.h"
#include "engine/core/text.h"

#include <SDL_ttf.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace bw {
namespace {

constexpr const char* kFiles[] = {
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
/// The icon font's names are only in its style sheet.
constexpr const char* kIconStyleSheet = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";
constexpr int kMeasuringSize = 1000;
/// The space above an icon's square, up to the baseline, in ems.
constexpr float kIconAscent = 0.875f;
/// Beyond this, a pair is a ligature such as an arrow, which is drawn letter by letter here.
constexpr float kLargestKerning = 0.15f;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The whole file, which the library then reads from memory: measuring a new pair of letters looks up glyphs, and from
/// a file each look-up is a seek and a read of the disk.
std::vector<char> Load(Font::Face face) {
    const char* file = kFiles[int(face)];
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> bytes;
    if (stream) bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (bytes.empty()) throw std::runtime_error(fmt::format("Cannot read the font {}", file));
    return bytes;
}

/// Over bytes that must outlive it.
FontHandle Open(const std::vector<char>& bytes) {
    FontHandle font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, kMeasuringSize),
                    &TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot open a font: {}", TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() {
        fonts = {};
        TTF_Quit();
    }

    std::array<std::unique_ptr<Font>, std::size(kFiles)> fonts;
};

struct IconNames {
    IconNames() {
        constexpr std::string_view kPrefix = ".mdi-";
        std::ifstream sheet(kIconStyleSheet);
        std::string name;
        for (std::string line; std::getline(sheet, line);) {
            const std::size_t escape = line.find("\"\\");
            if (line.starts_with(kPrefix)) name = line.substr(kPrefix.size(), line.find(':') - kPrefix.size());
            else if (escape != line.npos)
                codes.emplace(name, char32_t(std::stoul(line.substr(escape + 2), nullptr, 16)));
        }
    }

    std::map<std::string, char32_t, std::less<>> codes;
};

} // namespace

struct Font::Handles {
    std::vector<char> file; // Before the handles, which read it until they close.
    FontHandle measuring{Open(file)};
    FontHandle rendering{nullptr, &TTF_CloseFont};
};

Font& Font::Get(Face face) {
    std::unique_ptr<Font>& font = PerApp<Library>().fonts[int(face)];
    if (!font) font = std::make_unique<Font>(face);
    return *font;
}

char32_t Font::IconNamed(std::string_view name) {
    const auto& codes = PerApp<IconNames>().codes;
    const auto found = codes.find(name);
    if (found == codes.end()) throw std::invalid_argument(fmt::format("The icon font has no \"{}\"", name));
    return found->second;
}

Font::Font(Face face) : face_(face), handles_(new Handles{Load(face)}) {}
Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(handles_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Width(std::u32string_view text) const {
    // Between two bars, so that ink beyond the first and last advance does not count.
    int width = 0;
    TTF_SizeUTF8(handles_->measuring.get(), ("|" + EncodeUtf8(text) + "|").c_str(), &width, nullptr);
    return float(width) / kMeasuringSize;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        // The library applies the font's positioning tables only to whole texts.
        const float kerning = Width(std::u32string{left, right}) - Width({&left, 1}) - Width({&right, 1}) + Width({});
        entry->second = std::abs(kerning) < kLargestKerning ? kerning : 0;
    }
    return entry->second;
}

Bitmap Font::Render(char32_t code, int pixelsPerEm) {
    if (!handles_->rendering) handles_->rendering = Open(handles_->file);
    TTF_Font* font = handles_->rendering.get();
    TTF_SetFontSize(font, pixelsPerEm);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);

    Bitmap bitmap = Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    bitmap.offset = {float(std::min(left, 0)), -float(std::max(TTF_FontAscent(font), top))};
    if (face_ == Face::Icons) bitmap.offset.y += kIconAscent * float(pixelsPerEm);
    return bitmap.Cropped();
}

} // namespace bw
