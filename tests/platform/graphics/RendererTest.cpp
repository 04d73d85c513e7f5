/*
 * Draws small lists of rectangles off screen, saves them as PNG files and compares the pixels read
 * back with colours worked out by hand. The fixture keeps its draw list from one picture to the
 * next, so a test can change a texture, or destroy it, and then draw the same commands again.
 * Lists count y upwards, while the pixels read back start with the top row.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "platform/graphics/OffScreenRenderer.h"
#include "support/TemporaryFolder.h"

namespace {

using Pixel = std::array<std::uint8_t, 3>;

class RendererTest : public testing::Test {
protected:
    /// The picture's pixels, top row first.
    std::vector<Pixel> Picture(int sizeMultiplier = 1) {
        const std::string file = folder.Path() + "/picture.png";
        renderer.SavePicture(list, file, sizeMultiplier);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&image, file.c_str());
        // Set after the header is read, which fills in the file's own format: this asks libpng to
        // convert to three bytes a pixel, the layout of Pixel.
        image.format = PNG_FORMAT_RGB;
        std::vector<Pixel> pixels(image.width * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        return pixels;
    }

    TemporaryFolder folder;
    OffScreenRenderer renderer;
    DrawList list;
};

TEST_F(RendererTest, BlendsClipsAndFollowsChangesToATexture) {
    Texture glyphs(1, 1);
    list.Clear({2, 2});
    list.AddRect(nullptr, {0, 0, 2, 2}, {}, VertexColor::From({0, 0, 1}));
    list.AddRect(nullptr, {0, 1, 1, 1}, {}, VertexColor::From({1, 0, 0}, true));
    // The clip leaves the bottom right pixel, so the glyph's 2 by 2 rectangle can colour no other.
    list.SetClip(Rect(1, 0, 1, 1));
    list.AddRect(&glyphs, {0, 0, 2, 2}, {0, 0, 1, 1}, VertexColor::From({0, 1, 0}));

    const Pixel blue{0, 0, 255}, magenta{255, 0, 255}, green{0, 255, 0};
    // The added red meets blue at the top left and gives magenta. The glyph texture has no
    // coverage yet, so its corner stays blue.
    EXPECT_EQ(Picture(), (std::vector{magenta, blue, blue, blue}));
    glyphs.WriteCoverage({0, 0, 1, 1}, std::array<std::uint8_t, 1>{255});
    EXPECT_EQ(Picture(), (std::vector{magenta, blue, blue, green}));
    // At twice the size the picture is 4 by 4, and index 10 is row 2, column 2: inside the clipped
    // corner.
    EXPECT_EQ(Picture(2).at(10), green);
    EXPECT_ANY_THROW(renderer.SavePicture(list, folder.Path() + "/missing/picture.png", 1));
}

// A list is drawn again after the frame that made it has destroyed things, and while the window is in the background.
TEST_F(RendererTest, ATextureDestroyedAfterItWasDrawnShowsUntilItsListIsDrawnNoMore) {
    const Pixel black{0, 0, 0}, green{0, 255, 0};
    const std::array<std::uint8_t, 1> covered{255};
    auto drawn = std::make_unique<Texture>(1, 1);
    drawn->WriteCoverage({0, 0, 1, 1}, covered);
    list.Clear({3, 1});
    list.AddRect(drawn.get(), {0, 0, 1, 1}, {0, 0, 1, 1}, VertexColor::From({0, 1, 0}));
    EXPECT_EQ(Picture(), (std::vector{green, black, black}));

    // One texture goes after it was drawn, another before it ever was; a third may take the first one's address.
    auto undrawn = std::make_unique<Texture>(1, 1);
    undrawn->WriteCoverage({0, 0, 1, 1}, covered);
    list.AddRect(undrawn.get(), {1, 0, 1, 1}, {0, 0, 1, 1}, VertexColor::From({0, 1, 0}));
    drawn.reset();
    undrawn.reset();
    Texture later(1, 1);
    list.AddRect(&later, {2, 0, 1, 1}, {0, 0, 1, 1}, VertexColor::From({0, 1, 0}));
    // The destroyed texture still shows from its copy. The one destroyed before any drawing shows
    // nothing, and neither does the empty third one, even if it took over the first one's address.
    EXPECT_EQ(Picture(), (std::vector{green, black, black}));
    EXPECT_EQ(Picture(), (std::vector{green, black, black}));
    EXPECT_EQ(renderer.TextureCopies(), 2u);

    list.Clear({3, 1});
    list.AddRect(&later, {2, 0, 1, 1}, {0, 0, 1, 1}, VertexColor::From({0, 1, 0}));
    EXPECT_EQ(Picture(), (std::vector{black, black, black}));
    // With the old commands cleared, the copy kept for the destroyed texture goes and the one for
    // the live texture stays.
    EXPECT_EQ(renderer.TextureCopies(), 1u);
}

TEST_F(RendererTest, BlursOnlyWhatCameBefore) {
    list.Clear({64, 8});
    list.AddRect(nullptr, {0, 0, 32, 8}, {}, VertexColor::From(Color::White()));
    list.BlurSoFar();
    list.AddRect(nullptr, {60, 0, 1, 8}, {}, VertexColor::From(Color::White()));
    const std::vector<Pixel> pixels = Picture();
    // Column 33 lies just outside the white half and 30 just inside, so blurring lightens the one
    // and darkens the other. The bar at 60 comes after the blur and keeps a hard edge.
    EXPECT_GT(pixels.at(33)[0], 20);
    EXPECT_LT(pixels.at(30)[0], 235);
    EXPECT_EQ(pixels.at(60)[0], 255);
    EXPECT_EQ(pixels.at(61)[0], 0);
}

}  // namespace
