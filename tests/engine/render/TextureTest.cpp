/*
 * Checks that a one-byte-per-pixel texture stores its pixels row after row, so in a 4 by 2 texture
 * pixel (0, 1) is byte 4.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureTest, AlphaTexturesHoldOneBytePerPixel) {
    auto t = eng::Texture::CreateAlpha(4, 2);
    EXPECT_EQ(t->bytesPerPixel(), 1);
    EXPECT_EQ(t->pixels().size(), 8u);
    const uint8_t block[4] = {1, 2, 3, 4};
    t->Update(3, 0, 2, 2, block, 2);  // clipped at the right edge
    EXPECT_EQ(t->pixels()[3], 1);
    EXPECT_EQ(t->pixels()[7], 3);
    t->SetPixel(0, 1, 9, 9, 9, 77);
    EXPECT_EQ(t->pixels()[4], 77);
}

}  // namespace
