/*
 * Builds small scenes, draws them through the renderer and judges the result by reading pixels
 * back, with tolerant colour ranges instead of exact values. The interface tests share one canvas,
 * which the first call of ScreenElement creates, so a test that hands canvas_ straight to
 * UIBuilder must make that call first. The last tests start the game binary as a child process
 * through RunGame and check its exit code, its stderr and the picture it saves.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include <stb_image.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "support/GlTest.h"

namespace {

using namespace engine;

class GlRenderSystemTest : public testing_support::GlTest {
protected:
    /// A camera at -4 on Z looking along +Z over a flat dark background.
    Camera* DarkCamera() {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetLocalPosition({0.0f, 0.0f, -4.0f});
        auto* cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClear::SolidColor;
        cam->backgroundColor = {0.05f, 0.05f, 0.05f, 1.0f};
        return cam;
    }
    GameObject* ScreenElement(Vector2 size) {
        // The canvas is made on first use, so the tests of plain 3D scenes run without one. Later
        // elements join the same canvas and are drawn in the order they were added.
        if (!canvas_) canvas_ = UIBuilder::ScreenCanvas("Canvas")->gameObject();
        return UIBuilder::Object(canvas_, {.size = size});
    }
    /// Pixels brighter than the dark background inside [x0, x1) x [y0, y1).
    static int Bright(const Picture& p, int x0, int y0, int x1, int y1) {
        int n = 0;
        // Looks at the red channel alone: white and pure red count as bright, pure blue and pure
        // green do not. The comparison yields 0 or 1, which is added to the count.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += p.At(x, y)[0] > 128;
        return n;
    }
    // Null until ScreenElement runs. GoogleTest builds a new fixture object for each test, so no
    // canvas carries over from the test before.
    GameObject* canvas_ = nullptr;
};

TEST_F(GlRenderSystemTest, RedBoxInFrontOfTheCameraIsRedAtTheScreenCentre) {
    DarkCamera();
    GameObject* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Box");
    box->GetComponent<MeshRenderer>()->material()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Picture p = Draw();
    const unsigned char* c = p.At(kWidth / 2, kHeight / 2);
    // Lighting shades the box, so the checks ask for clearly more red than green or blue instead
    // of an exact 255, 0, 0.
    EXPECT_GT(c[0], 120);
    EXPECT_LT(c[1], 50);
    EXPECT_LT(c[2], 50);
    // A layer the camera does not draw leaves the background.
    box->SetLayer(5);
    // Clears bit 5 and leaves the other 31 set, so the camera still draws every layer but the
    // box's. The box itself stays in the scene, which makes the mask the only reason for it to
    // vanish.
    FindObjectOfType<Camera>()->cullingMask = ~(1u << 5);
    Picture culled = Draw();
    EXPECT_LT(culled.At(kWidth / 2, kHeight / 2)[0], 40) << "a culled layer was drawn";
}

TEST_F(GlRenderSystemTest, HeldItemCameraDrawsItsLayerOverTheScene) {
    Camera* scene = DarkCamera();
    // The scene camera leaves layer 8 out, so the green sphere can reach the picture only through
    // the second camera, whose mask holds that layer alone.
    scene->cullingMask = ~(1u << 8);
    GameObject* overlayObject = GameObject::Create("HeldItemCamera");
    overlayObject->transform()->SetLocalPosition({0.0f, 0.0f, -4.0f});
    auto* overlay = overlayObject->AddComponent<Camera>();
    // Keeps the colours the scene camera drew and clears only the depth. With the wall's depth
    // still in place the sphere behind it would fail the depth test; with the colour cleared the
    // wall would be gone.
    overlay->clearFlags = CameraClear::DepthOnly;
    overlay->cullingMask = 1u << 8;
    // Orders the cameras: the overlay has to draw after the scene camera, or the wall would be
    // painted over the sphere.
    overlay->depth = 1.0f;
    MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Wall")->GetComponent<MeshRenderer>()->material()->SetColor(
        {1.0f, 0.0f, 0.0f, 1.0f});
    // Behind the wall, yet on the held item's layer: it shows in front.
    GameObject* held = MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Held");
    held->transform()->SetLocalPosition({0.0f, 0.0f, 2.0f});
    held->SetLayer(8);
    held->GetComponent<MeshRenderer>()->material()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    Picture p = Draw();
    const unsigned char* c = p.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(c[1], 100);
    EXPECT_LT(c[0], 60);
    // Beside the small sphere, the wall of the scene camera is still there.
    EXPECT_GT(p.At(kWidth / 2 + 18, kHeight / 2)[0], 100);
}

TEST_F(GlRenderSystemTest, AHalfWidthViewportCameraDrawsOnlyItsHalf) {
    Camera* cam = DarkCamera();
    // The rectangle is x, y, width and height as shares of the target. Half of 320 pixels is 160,
    // so the middle of this view lies at x = 80, which is kWidth / 4.
    cam->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Box")->GetComponent<MeshRenderer>()->material()->SetColor(
        {1.0f, 0.0f, 0.0f, 1.0f});
    Picture p = Draw();
    const unsigned char* centre = p.At(kWidth / 4, kHeight / 2);
    EXPECT_GT(centre[0], 120) << "the box is not at the centre of the left half";
    EXPECT_LT(centre[1], 50);
    int redRight = 0, darkRight = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = kWidth / 2; x < kWidth; ++x) {
            const unsigned char* c = p.At(x, y);
            redRight += c[0] > 120 && c[1] < 50;
            // The background of 0.05 is about 13 of 255 and so falls under 20 in each channel. A
            // clear that reached the right half would be counted here even where no box was drawn.
            darkRight += c[0] < 20 && c[1] < 20 && c[2] < 20;
        }
    EXPECT_EQ(redRight, 0) << "the camera drew past its viewport";
    EXPECT_EQ(darkRight, 0) << "the camera's clear spilled past its viewport";
}

TEST_F(GlRenderSystemTest, LabelTextChangesThePixelsWhereItStands) {
    DarkCamera();
    GameObject* go = ScreenElement({900.0f, 200.0f});
    auto* label = go->AddComponent<TextLabel>();
    label->SetFontSize(96.0f);
    label->SetAlignment(TextAlignment::Center);
    // Drawn before the text is set, as the baseline: the same area must hold no bright pixel, so
    // that the ones counted later come from the glyphs.
    Picture empty = Draw();
    label->SetText("<b>Bid</b> <color=#FFFFFF>Town</color>");
    Picture text = Draw();
    // The label covers 150x33 pixels around the centre at this size (1920 units = 320 px).
    const int x0 = kWidth / 2 - 75, x1 = kWidth / 2 + 75, y0 = kHeight / 2 - 16, y1 = kHeight / 2 + 16;
    EXPECT_EQ(Bright(empty, x0, y0, x1, y1), 0);
    // The area is 150 by 32 pixels, 4800 in all, so the accepted count lies between 300 and 2400.
    // Glyphs leave gaps between their strokes, while a solid block would come close to 4800.
    const int lit = Bright(text, x0, y0, x1, y1);
    EXPECT_GT(lit, 300) << "the text drew too few pixels";
    EXPECT_LT(lit, (x1 - x0) * (y1 - y0) / 2) << "the text filled its box: drawn as a block, not glyphs";
    // Stops 4 pixels above the label's area, which leaves room for soft edges, and covers the full
    // width of the picture.
    EXPECT_EQ(Bright(text, 0, 0, kWidth, y0 - 4), 0) << "text drawn above its label";
}

TEST_F(GlRenderSystemTest, ShapesOfEachKindKeepTheirOrderInOneBatch) {
    // A red panel, white text over it and a blue panel over the text's right half: each kind
    // is drawn by a program of its own, in the order the elements come.
    DarkCamera();
    // Called for its side effect: canvas_ is null until now, and the three elements below take it
    // as their parent.
    ScreenElement({10.0f, 10.0f});  // the canvas
    UIBuilder::Image(canvas_, {.size = Vector2(900.0f, 200.0f), .color = Color(1.0f, 0.0f, 0.0f, 1.0f)});
    UIBuilder::Text(canvas_, {.size = Vector2(900.0f, 200.0f), .text = "<b>BBBBBBBBBB</b>", .fontSize = 120.0f,
                              .alignment = TextAlignment::Center});
    // Centred 225 units right of the middle and 450 wide, the panel spans 0 to 450 units, or 0 to
    // 75 pixels, which is exactly the right half of the red panel.
    UIBuilder::Image(canvas_, {.position = Vector2(225.0f, 0.0f), .size = Vector2(450.0f, 200.0f),
                               .color = Color(0.0f, 0.0f, 1.0f, 1.0f)});
    Picture p = Draw();
    // The panels cover 150x33 pixels round the centre (1920 units = 320 px).
    int red = 0, white = 0, blueRight = 0, otherRight = 0;
    // The samples stay 4 pixels off the seam in the middle and about 5 off the outer edges, so
    // blended border pixels do not enter the counts.
    for (int y = kHeight / 2 - 14; y < kHeight / 2 + 14; ++y) {
        for (int x = kWidth / 2 - 70; x < kWidth / 2 - 4; ++x) {
            const unsigned char* c = p.At(x, y);
            red += c[0] > 200 && c[1] < 60 && c[2] < 60;
            white += c[0] > 200 && c[1] > 200 && c[2] > 200;
        }
        for (int x = kWidth / 2 + 4; x < kWidth / 2 + 70; ++x) {
            const unsigned char* c = p.At(x, y);
            const bool blue = c[2] > 200 && c[0] < 60 && c[1] < 60;
            blueRight += blue;
            otherRight += !blue;
        }
    }
    EXPECT_GT(red, 200) << "the red panel under the text";
    EXPECT_GT(white, 100) << "the text over the red panel";
    // The right-hand sample is 66 by 28, or 1848 pixels, and each one is counted as blue or as
    // other. More than 1828 blue therefore leaves fewer than 20 for text or red showing through.
    EXPECT_GT(blueRight, 66 * 28 - 20) << "the blue panel over the text";
    EXPECT_LT(otherRight, 20) << "text or red drawn over the blue panel";
}

TEST_F(GlRenderSystemTest, ImageFillCoversItsShareOfTheArea) {
    DarkCamera();
    auto* image = ScreenElement({600.0f, 300.0f})->AddComponent<Image>();  // 100x50 pixels
    image->SetType(Image::Type::Filled);
    // The element covers 100 by 50 pixels, so a fill of 0.5 lights 2500 of 5000 whatever the
    // method. The count over the whole area is thus the same for every row, and the left half
    // tells the directions apart.
    const int x0 = kWidth / 2 - 50, x1 = kWidth / 2 + 50, y0 = kHeight / 2 - 25, y1 = kHeight / 2 + 25;
    struct Row {
        Image::FillMethod method;
        int origin;
        float amount;
        int expectLeftHalf;  // bright pixels expected in the left half, -1 to skip
    };
    // Horizontal from origin 0 puts all 2500 pixels in the left half, and from origin 1 none. The
    // vertical fill crosses both halves, so its left count says nothing about direction and is
    // skipped.
    const Row rows[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, 2500},
        {Image::FillMethod::Horizontal, 1, 0.5f, 0},
        {Image::FillMethod::Vertical, 0, 0.5f, -1},
        {Image::FillMethod::Radial360, 0, 0.5f, 0},  // clockwise from the top: the right half
    };
    for (const Row& r : rows) {
        image->SetFillMethod(r.method);
        image->SetFillOrigin(r.origin);
        image->SetFillAmount(r.amount);
        Picture p = Draw();
        const int all = Bright(p, x0, y0, x1, y1);
        // The margin of 150 is one row of 100 pixels plus one column of 50, enough for an edge
        // that lands on a pixel boundary either way.
        EXPECT_NEAR(all, 2500, 150) << "method " << static_cast<int>(r.method) << " origin " << r.origin;
        if (r.expectLeftHalf >= 0) {
            EXPECT_NEAR(Bright(p, x0, y0, kWidth / 2, y1), r.expectLeftHalf, 150);
        }
    }
    // Still set to the radial method of the last row. An amount of zero must draw nothing at all,
    // so this check has no tolerance.
    image->SetFillAmount(0.0f);
    EXPECT_EQ(Bright(Draw(), x0, y0, x1, y1), 0);
}

TEST_F(GlRenderSystemTest, ScrollViewCutsItsRowsAtItsEdges) {
    DarkCamera();
    ScreenElement({10.0f, 10.0f});  // the canvas
    // A view 60 pixels tall at the centre; its second row runs 30 pixels past its bottom edge.
    ScrollView* scroll = UIBuilder::ScrollView(canvas_, {.size = Vector2(600.0f, 360.0f)});
    // Each row is 45 pixels tall. In a view from y = 60 to 120 the first covers 60 to 105 and the
    // second 105 to 150, so both the cut through a row and a third row wholly outside are tested.
    for (int i = 0; i < 3; ++i) UIBuilder::Image(scroll->content, {.size = Vector2(0.0f, 270.0f)});
    Picture p = Draw();
    const int x0 = kWidth / 2 - 40, x1 = kWidth / 2 + 40;
    // The sample is 80 by 56, or 4480 pixels; asking for more than 4000 leaves room for a narrow
    // gap between rows.
    EXPECT_GT(Bright(p, x0, kHeight / 2 - 28, x1, kHeight / 2 + 28), 80 * 50) << "the rows inside the view";
    // Picture rows run down the screen.
    EXPECT_EQ(Bright(p, 0, kHeight / 2 + 32, kWidth, kHeight), 0) << "a row drawn below its view";
}

TEST_F(GlRenderSystemTest, TinyAndMinimisedTargetsKeepRunning) {
    DarkCamera();
    MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Ball");
    ScreenElement({400.0f, 100.0f})->AddComponent<TextLabel>()->SetText("still here");
    // Goes through one pixel and an empty target, then back to the full size, so drawing must also
    // recover after a size of zero. DrawFrame is called directly first, then two frames run the
    // usual way.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{kWidth, kHeight}}) {
        renderer->SetTargetSize(w, h);
        renderer->DrawFrame();
        Frames(2);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

/// Runs the game binary under this program's Xvfb (or `display`) with SDL's `audioDriver`;
/// returns its exit code and stderr.
int RunGame(const std::string& args, std::string& errors, const char* display = nullptr,
            const std::string& audioDriver = "dummy") {
    // Tests run as parallel processes: each keeps its own file.
    const std::string errFile = testing::TempDir() + "bidtown_stderr_" + std::to_string(getpid()) + ".txt";
    // A null `display` inherits the DISPLAY of the test process. An empty string is different: it
    // sets DISPLAY to nothing for the child, which is how a test takes the display away.
    std::string env = display ? std::string("DISPLAY='") + display + "' " : "";
    env += "SDL_AUDIODRIVER='" + audioDriver + "' ";
    const std::string cmd = env + BIDTOWN_BINARY + " " + args + " >/dev/null 2>" + errFile;
    const int status = std::system(cmd.c_str());
    // Emptied before the file is opened, so text from an earlier run cannot be taken for this
    // one's.
    errors.clear();
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) errors += buf;
        std::fclose(f);
    }
    // A game ended by a signal comes back as -1 or as the shell's 128 plus the signal number.
    // Neither equals a code the tests here expect, so a crash fails them.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GlRenderSystemTest, ScreenshotOfTheRenderTestSceneHasTheAskedSize) {
    const std::string png = testing::TempDir() + "bidtown_shot.png";
    // A picture left by an earlier run would let the test pass although this run wrote none.
    std::remove(png.c_str());
    std::string errors;
    const std::string data = testing::TempDir() + "bidtown_data";
    ASSERT_EQ(RunGame("--scene RenderTest --size 400x240 --seconds 0.4 --data-dir " + data + " --screenshot " + png, errors), 0)
        << errors;
    int w = 0, h = 0, n = 0;
    // The last argument asks for three channels, so the offsets below multiply by 3 whatever
    // number of channels `n` reports for the file.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << png;
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 240);
    // Sky above, ground below: the picture is not one flat colour.
    const unsigned char* top = pixels + (5 * w + w / 2) * 3;
    // Rows run from the top down: row 5 should be sky and row h - 5 = 235 ground, both read at the
    // middle column.
    const unsigned char* bottom = pixels + ((h - 5) * w + w / 2) * 3;
    EXPECT_GT(top[2], top[1]) << "the top is not sky blue";
    EXPECT_GT(bottom[1], bottom[2]) << "the bottom is not grass";
    stbi_image_free(pixels);
}

TEST_F(GlRenderSystemTest, WithoutASoundDeviceTheGamePlaysSilentlyWithOneWarning) {
    std::string errors;
    const std::string data = testing::TempDir() + "bidtown_data";
    ASSERT_EQ(RunGame("--scene RenderTest --size 320x180 --seconds 0.3 --data-dir " + data, errors, nullptr, "no-such-driver"), 0)
        << errors;
    EXPECT_NE(errors.find("without sound"), std::string::npos) << errors;
    // Each message ends in a newline, so counting them proves that the warning came once and that
    // nothing else was written to stderr.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line, got: " << errors;
}

TEST_F(GlRenderSystemTest, WithoutADisplayTheGameSaysHowToRunHeadless) {
    std::string errors;
    // The empty third argument blanks DISPLAY for the child. The exit code 3 sets this case apart
    // from a script's 0, 1 and 2.
    EXPECT_EQ(RunGame("--seconds 1", errors, ""), 3);
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line, got: " << errors;
}

}  // namespace
