#pragma once

#include <memory>
#include <string>

#include "app/RenderPicture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// A scene fixture (`Base`) whose scene is drawn with OpenGL on an offscreen image of the given size (SDL's offscreen
// driver when there is no display). Skips the test where no OpenGL 3.3 context can be made: a derived SetUp returns
// when IsSkipped().
template <class Base>
class RenderedFixture : public Base {
protected:
    RenderedFixture(int width, int height) : _width(width), _height(height) {}

    void SetUp() override {
        Base::SetUp();
        std::string error;
        Platform::Window::Settings settings;
        settings.hidden = true;
        window = Platform::Window::Open(settings, error);
        if (window != nullptr) backend = Platform::GlBackend::Create(error);
        if (backend == nullptr) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
        ASSERT_TRUE(backend->UseOffscreenScreen(_width, _height));
        Platform::Screen::SetSize(_width, _height);
        this->scene->template System<Platform::RenderSystem>().SetBackend(backend.get());
    }
    void TearDown() override {
        Base::TearDown();
        backend.reset();
        window.reset();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    }

    // Reads the frame drawn last.
    RenderPicture Frame() const {
        RenderPicture picture;
        EXPECT_TRUE(backend->ReadScreen(picture.width, picture.height, picture.rgba));
        return picture;
    }

    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::GlBackend> backend;

private:
    int _width, _height;
};

using RenderedGameFixture = RenderedFixture<GameSceneFixture>;

}  // namespace Orvane::Testing
