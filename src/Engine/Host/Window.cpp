/*
 * Opens the game's window through SDL and drives the game from it. Run repeats one cycle: events
 * go to the application's input, the application advances by a frame, its draw list is rendered
 * and presented, and the loop sleeps until the next frame is due. Surface keeps a texture for each
 * atlas page that the renderer holds and brings them up to date before anything is drawn from
 * them. Input and drawing both use a Letterbox, so that a click lands where the picture shows it.
 */
#include "Engine/Host/Window.h"

#include "Engine/Application.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Handle.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Input.h"

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int ICON_SIZE = 128;

// Call it right after the SDL call that failed, as it quotes SDL's latest error.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Where the canvas lies in an area of that size.
struct Letterbox {
    // An area of 1080 x 960 gives the scale 0.5 and the corner (270, 0), with a bar on either
    // side. The lower bound keeps the scale above zero, since ToCanvas divides by it.
    Letterbox(int width, int height)
        : Scale(std::max(
              std::min(static_cast<float>(width) / CANVAS_SIZE.x, static_cast<float>(height) / CANVAS_SIZE.y), 0.05f)),
          Corner(glm::floor((Vec2{width, height} - CANVAS_SIZE * Scale) / 2.0f)) {}

    // SDL counts y downwards from the top and the canvas upwards from the bottom. In the area of
    // 1080 x 960, the point (270, 960) becomes the canvas origin.
    Vec2 ToCanvas(int x, int y) const {
        const Vec2 point = (Vec2{x, y} - Corner) / Scale;
        return {point.x, CANVAS_SIZE.y - point.y};
    }

    // Stays ahead of Corner, whose initializer reads it.
    float Scale;
    Vec2 Corner;
};

}  // namespace

struct Window::Surface {
    struct Video {
        explicit Video(Kind kind) {
            if (kind == Kind::offscreen) {
                // The override beats an SDL_VIDEODRIVER set in the environment; the plain hints
                // below give way to it.
                SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            } else {
                // Left to itself, SDL ends up drawing nowhere when there is no display, which would look like a hang.
                SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
            }
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Fail("There is no display to open a window on");
            }
        }
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    explicit Surface(Kind kind) : Subsystem(kind) {}

    using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

    // Textures[i] belongs to page FirstTexture + i. Pages leave at the front and join at the back:
    // with FirstTexture at 3 and the first held page at 5, two textures go and the rest keep their
    // pages.
    void UpdateTextures(TexturePages& pages) {
        while (!Textures.empty() && FirstTexture < pages.FirstPage()) {
            if (!Reserve && IsShared(*Textures.front())) {
                Reserve = std::move(Textures.front());
            }
            Textures.pop_front();
            ++FirstTexture;
        }
        // The loop above stops as soon as no texture is left, perhaps short of the first page, so
        // the number is set outright. This also starts the count afresh after LoseTextures.
        if (Textures.empty()) {
            FirstTexture = pages.FirstPage();
        }
        while (Textures.size() < pages.Pages().size()) {
            const auto [width, height] = pages.Pages()[Textures.size()];
            // The order of the tests matters: the generation is recorded only when there is a
            // reserve and the page is a shared one. A second shared page of the same generation
            // then finds its number already there and gets a new texture.
            const bool takesReserve = Reserve && width == TexturePages::SHARED_PAGE_SIZE &&
                                      height == TexturePages::SHARED_PAGE_SIZE &&
                                      std::exchange(ReserveGeneration, pages.Generation()) != pages.Generation();
            Textures.push_back(takesReserve ? std::move(Reserve) : MakeTexture(width, height));
        }
        // Uploads wait until every held page has its texture, as TextureOf does not check its
        // index.
        for (const auto& [page, bitmap] : pages.TakeUploads()) {
            const SDL_Rect area{bitmap.Left, bitmap.Top, bitmap.Width, bitmap.Height};
            SDL_UpdateTexture(TextureOf(page), &area, bitmap.Pixels.data(), bitmap.Width * 4);
        }
    }

    SDL_Texture* TextureOf(int page) const { return Textures[page - FirstTexture].get(); }

    Texture MakeTexture(int width, int height) const {
        Texture texture{
            SDL_CreateTexture(Renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)};
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        // The pixels are already multiplied by their alpha, as cairo delivers them, so the source
        // counts in full. A driver that refuses such a mode gets ordinary alpha blending.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
        return texture;
    }

    static bool IsShared(SDL_Texture& texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
        return width == TexturePages::SHARED_PAGE_SIZE && height == TexturePages::SHARED_PAGE_SIZE;
    }

    /// Forgets every texture, as the device has lost them.
    void LoseTextures() {
        Textures.clear();
        Reserve.reset();
    }

    // Members are destroyed from the last to the first: textures before the renderer, the renderer
    // before the window, and the video subsystem at the very end. Keep this order.
    Video Subsystem;
    Handle<SDL_Window, SDL_DestroyWindow> Frame;
    Handle<SDL_Renderer, SDL_DestroyRenderer> Renderer;
    /// One to each page that is held, from the page FirstTexture on.
    std::deque<Texture> Textures;
    int FirstTexture = 0;
    /// A shared page's texture, made before a visible window shows, for the first shared page after the pages are
    /// renewed: that is when a new scene starts, and making one takes a whole frame on drivers that zero its memory,
    /// as a virtual display's does. The texture of a shared page that is dropped then takes its place.
    Texture Reserve;
    /// The renewal of the pages whose first shared page took the reserve.
    int ReserveGeneration = 0;
};

Window::Window(const std::string& title, Kind kind) : _surface(std::make_unique<Surface>(kind)) {
    int height = HEIGHT;
    if (SDL_Rect desktop; kind == Kind::visible && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A usable height of 768 gives a window 708 high and 398 wide. The width below is
        // multiplied before it is divided, because WIDTH / HEIGHT alone is 0 in integers.
        height = std::clamp(desktop.h - 60, HEIGHT / 3, HEIGHT);
    }
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Stays hidden until the renderer and the reserve texture are made.
    _surface->Frame.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           height * WIDTH / HEIGHT, height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_surface->Frame) {
        Fail("The window cannot be opened");
    }
    _surface->Renderer.reset(SDL_CreateRenderer(_surface->Frame.get(), -1, 0));
    if (!_surface->Renderer) {
        Fail("The window cannot be drawn in");
    }
    SDL_SetWindowMinimumSize(_surface->Frame.get(), WIDTH / 3, HEIGHT / 3);
    if (kind == Kind::visible) {
        constexpr int SIDE = TexturePages::SHARED_PAGE_SIZE;
        _surface->Reserve = _surface->MakeTexture(SIDE, SIDE);
    }
    SDL_ShowWindow(_surface->Frame.get());
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& sprite, Rasterizer& rasterizer) {
    Bitmap bitmap = rasterizer.RenderPicture(sprite.Picture.Svg, ICON_SIZE, ICON_SIZE);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL makes its own
    // copy for the window.
    const Handle<SDL_Surface, SDL_FreeSurface> icon{SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.Pixels.data(), ICON_SIZE, ICON_SIZE, 32, ICON_SIZE * 4, SDL_PIXELFORMAT_ARGB8888)};
    SDL_SetWindowIcon(_surface->Frame.get(), icon.get());
}

void Window::Run(Application& application) {
    application.Renderer().WillDrawFrames();
    const Clock& clock = application.Time();
    // Empty at first, so the first pass applies both settings whatever they are.
    std::optional<std::pair<bool, bool>> applied;
    auto previous = SteadyClock::now();
    auto due = previous;
    while (PollEvents(application)) {
        if (const std::pair wanted{clock.VerticalSync, clock.ScreenMaySleep};
            std::exchange(applied, wanted) != wanted) {
            SDL_RenderSetVSync(_surface->Renderer.get(), clock.VerticalSync);
            clock.ScreenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        }
        const auto now = SteadyClock::now();
        const float target = 1.0f / static_cast<float>(std::max(clock.TargetFrameRate, 1));
        // At 60 frames a second the target is 16.7 ms: a measured time between 15 and 18.3 ms
        // counts as exactly the target, while 25 ms is passed on as it is.
        const float measured = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        // The timer's jitter would otherwise give some frames two fixed steps and others none.
        application.RunFrame(std::abs(measured - target) < target / 10 ? target : measured);
        Draw(application, false);
        SDL_RenderPresent(_surface->Renderer.get());

        // Counting from the last due time, not from now, keeps a late wake-up from slowing the
        // pace. A frame that overran its whole slot moves the due time to now, so that no burst of
        // hurried frames follows.
        due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(target)),
                       SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

// Returns false once the user quits, leaving later events unread. The box is measured in window
// units, as mouse positions are; Draw measures in pixels, which differ on a high-density display.
bool Window::PollEvents(Application& application) {
    Input& input = application.Input();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_surface->Frame.get(), &width, &height);
    const Letterbox box(width, height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            input.PointerDown(box.ToCanvas(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            input.PointerUp(box.ToCanvas(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
            input.PointerMove(box.ToCanvas(event.motion.x, event.motion.y));
        } else if (event.type == SDL_MOUSEWHEEL) {
            input.Wheel(box.ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        } else if (event.type == SDL_TEXTINPUT) {
            input.Type(event.text.text);
        } else if (event.type == SDL_KEYDOWN) {
            // Typed characters arrive as SDL_TEXTINPUT, so only these editing keys are passed on
            // from here.
            const SDL_Keysym key = event.key.keysym;
            if (key.sym == SDLK_BACKSPACE) {
                input.Press(Key::backspace);
            } else if (key.sym == SDLK_RETURN) {
                input.Press(Key::enter);
            } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
                input.Press(Key::paste);
            }
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            // With no textures left, the next UpdateTextures takes its first page number from the
            // pages again and makes each texture anew.
            _surface->LoseTextures();
            application.Renderer().Pages().Reset();
        }
    }
    return true;
}

// Leaves the picture unpresented and the viewport on the canvas; SaveScreenshot relies on both.
void Window::Draw(Application& application, bool complete) {
    SDL_Renderer* renderer = _surface->Renderer.get();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Letterbox box(width, height);
    const DrawList& list =
        complete ? application.Renderer().DrawComplete(box.Scale) : application.Renderer().Draw(box.Scale);
    // Comes after the list is made and before the batches, which look up their textures by page.
    _surface->UpdateTextures(application.Renderer().Pages());

    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0x2b, 0x21, 0x40, 0xff);
    // Fills the bars around the canvas too.
    SDL_RenderClear(renderer);
    const glm::ivec2 corner = box.Corner;
    // Rounded up so that no partly covered pixel is cut off: an area of 1000 x 900 has the scale
    // 0.46875, and its canvas is 506.25 wide, hence 507 pixels from x = 246.
    const glm::ivec2 size = glm::ceil(CANVAS_SIZE * box.Scale);
    const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetViewport(renderer, &viewport);

    constexpr int STRIDE = sizeof(DrawList::Vertex);
    for (const auto& [page, firstIndex, indexCount] : list.Batches) {
        // Taken inside the loop, so a list without batches never asks for a first vertex.
        const DrawList::Vertex& first = list.Vertices.front();
        // Positions, colours and texture coordinates lie interleaved in one array, which SDL walks
        // by the stride. The batches share all vertices, and each draws its own run of indices.
        SDL_RenderGeometryRaw(renderer, _surface->TextureOf(page), &first.Position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(first.Color.data()), STRIDE, &first.Uv.x, STRIDE,
                              static_cast<int>(list.Vertices.size()), list.Indices.data() + firstIndex, indexCount,
                              sizeof(int));
    }
}

void Window::SaveScreenshot(Application& application, const std::filesystem::path& file) {
    Draw(application, true);
    SDL_Rect viewport;
    SDL_RenderGetViewport(_surface->Renderer.get(), &viewport);
    // Sized by the viewport, which is also what reading without a rectangle returns, so the bars
    // stay out of the file. This format ignores the top byte of each pixel, which makes the
    // picture opaque.
    const Handle<cairo_surface_t, cairo_surface_destroy> image{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, viewport.w, viewport.h)};
    if (SDL_RenderReadPixels(_surface->Renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             cairo_image_surface_get_data(image.get()),
                             cairo_image_surface_get_stride(image.get())) != 0) {
        Fail("The picture cannot be read back");
    }
    // The pixels were written past cairo, which has to be told before it uses them.
    cairo_surface_mark_dirty(image.get());
    if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{} cannot be written.", file.string()));
    }
}

std::string Window::Clipboard() {
    // SDL hands over the text to be freed; that happens after the returned string has copied it.
    const Handle<char, SDL_free> text{SDL_GetClipboardText()};
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// Names no parent window, so it also works when none could be opened.
void ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

// A failure is only logged, and the game goes on.
void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
    }
}

}  // namespace Engine
