/*
 * Opens a hidden window, creates an OpenGL backend, gives it an offscreen image to draw to and
 * hands it to the scene. A test then steps a frame, calls ReadBack to fill the pixel buffer and
 * looks up single pixels with At.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"

namespace Orvane::Platform {

// Draws a small scene with OpenGL (SDL's offscreen driver when there is no display) and reads it back.
class RenderGlFixture : public UiFixture {
protected:
    static constexpr int WIDTH = 160, HEIGHT = 320;

    explicit RenderGlFixture(int width = WIDTH, int height = HEIGHT)
        : readWidth(width), readHeight(height), _imageWidth(width), _imageHeight(height) {}

    void SetUp() override {
        UiFixture::SetUp();
        std::string error;
        Window::Settings settings;
        // The window is smaller than the offscreen image, but has to hold the 48 x 100 view at (8,
        // 20) that the letterbox test draws.
        settings.width = 64;
        settings.height = 138;
        settings.hidden = true;
        window = Window::Open(settings, error);
        if (window != nullptr) backend = GlBackend::Create(error);
        // Still null if either the window or the context failed; `error` has the reason.
        if (backend == nullptr) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
        ASSERT_TRUE(backend->UseOffscreenScreen(_imageWidth, _imageHeight));
        Screen::SetSize(_imageWidth, _imageHeight);
        scene->System<RenderSystem>().SetBackend(backend.get());
    }
    void TearDown() override {
        // The scene goes first because its render system was given a plain pointer to the backend,
        // which in turn was created after the window.
        scene.reset();
        backend.reset();
        window.reset();
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    }
    struct Pixel {
        int r, g, b;
    };
    bool ReadBack() { return backend->ReadScreen(readWidth, readHeight, pixels); }
    // A pixel of the last read back, counted from the lower left corner.
    Pixel At(int x, int y) const {
        // Rows are stored top down with four bytes a pixel: in a 160 x 320 image, At(0, 0) starts
        // at 319 * 160 * 4 = 204160. Coordinates must lie inside the image.
        const size_t i = (static_cast<size_t>(readHeight - 1 - y) * static_cast<size_t>(readWidth) +
                          static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Pixel At(const Vector3& screenPoint) const {
        return At(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlBackend> backend;
    std::vector<uint8_t> pixels;
    int readWidth, readHeight;

private:
    int _imageWidth, _imageHeight;
};

}  // namespace Orvane::Platform
