// The painter's thumbnail buttons: the four display forms, drawing only when
// the wanted form changes, the selection frame of a texture and pictures too
// thin for their icon.
#include "selectivepainter/CSePa_Thumbnail.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/engine/TextureSlotFixture.h"
#include "tests/mainwindow/MainRoadFixture.h"
#include "toolkit/GUI_StyleTheme.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Texture id shared by every TestTextureSlot here and by Texture(), so ShowTexture finds the slot
// the test registered.
constexpr int kSePaThumbSlot = 1201;

// Renders the icon at the button's own icon size and converts it to RGB32, so pixel and
// whole-image comparisons do not depend on the pixmap's native format.
QImage IconImage(const QPushButton& button)
{
    return button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A w x h RGB48 picture: red rising to the right, blue downwards.
std::vector<uint16_t> Gradient(int w, int h)
{
    // Three 16-bit channels per pixel; the size is computed in size_t so w * h * 3 is not
    // evaluated in int.
    std::vector<uint16_t> pixels(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // std::max(1, w - 1) keeps a one-pixel-wide picture from dividing by zero. For w = 80,
            // x = 0 gives 0 and x = 79 gives 65535.
            p[0] = uint16_t(x * 65535 / std::max(1, w - 1));
            // A constant green lets AnImageViewIsFittedIntoTheIcon check the 16-to-8-bit
            // conversion: 30000 >> 8 = 117.
            p[1] = 30000;
            p[2] = uint16_t(y * 65535 / std::max(1, h - 1));
        }
    return pixels;
}

class SePaThumbnailTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    // The thumbnail has no parent, so the unique_ptr owns it. The icon size is set before any Show
    // call because every form draws at that size.
    std::unique_ptr<CSePa_Thumbnail> Make(QSize iconSize, bool placeholder)
    {
        auto thumb = std::make_unique<CSePa_Thumbnail>(nullptr, placeholder);
        thumb->setIconSize(iconSize);
        return thumb;
    }
    // Content for the registered slot, marked as existing; only the selection flag varies between
    // callers.
    SSePa_ThumbnailContent Texture(bool selected) const
    {
        SSePa_ThumbnailContent c;
        c.m_bSelected = selected;
        c.m_bExists = true;
        c.m_iTextureId = kSePaThumbSlot;
        return c;
    }
    // Collects standard output for the whole test; APictureTooThinForTheIconKeepsTheOldIcon
    // searches it for the logged error.
    CoutCapture m_log;
};

// With an icon 9 pixels wide, each Show call leaves the icon null. DrawnForm still moves to the
// requested form, so a later call for that same form does not retry.
TEST_F(SePaThumbnailTest, AnIconBelowTenPixelsDrawsNothingButTakesTheWantedForm)
{
    TestTextureSlot slot(kSePaThumbSlot, 32, 32, 6);
    // Asserted so that a failed slot cannot pass for the null icon this test expects.
    ASSERT_TRUE(slot.ready());
    std::vector<uint16_t> pixels = Gradient(20, 20);
    auto thumb = Make(QSize(9, 40), true);
    thumb->ShowNothing();
    EXPECT_TRUE(thumb->icon().isNull());
    EXPECT_EQ(thumb->DrawnForm(), CSePa_Thumbnail::eFORM_PLACEHOLDER);
    SSePa_ThumbnailContent view;
    view.m_View.Set(pixels.data(), QSize(20, 20));
    thumb->ShowImageView(view);
    EXPECT_TRUE(thumb->icon().isNull());
    EXPECT_EQ(thumb->DrawnForm(), CSePa_Thumbnail::eFORM_IMAGEVIEW);
    thumb->ShowTexture(Texture(false));
    EXPECT_TRUE(thumb->icon().isNull());
    EXPECT_EQ(thumb->DrawnForm(), CSePa_Thumbnail::eFORM_TEXTURE);
}

// Pixel (5, 5) lies in square (0, 0) and (20, 5) in square (1, 0), so they differ. (20, 20) lies
// in square (1, 1), whose parity matches (0, 0).
TEST_F(SePaThumbnailTest, ThePlaceholderIsDrawnOnceAndShowsTheCheckerboard)
{
    auto thumb = Make(QSize(40, 40), true);
    thumb->ShowNothing();
    const qint64 first = thumb->icon().cacheKey();
    ASSERT_FALSE(thumb->icon().isNull());
    thumb->ShowNothing();
    // An unchanged cacheKey shows the second ShowNothing left the existing icon in place.
    EXPECT_EQ(thumb->icon().cacheKey(), first) << "the same form is not drawn again";
    const QImage icon = IconImage(*thumb);
    // Squares of 16 pixels: (0, 0) even, (1, 0) odd.
    EXPECT_EQ(QColor(icon.pixel(5, 5)), QColor(88, 88, 88));
    EXPECT_EQ(QColor(icon.pixel(20, 5)), QColor(168, 168, 168));
    EXPECT_EQ(QColor(icon.pixel(20, 20)), QColor(88, 88, 88));

    // Built with the placeholder flag off: ShowNothing then leaves the icon null and the form at
    // eFORM_NONE.
    auto plain = Make(QSize(40, 40), false);
    plain->ShowNothing();
    EXPECT_TRUE(plain->icon().isNull()) << "without the placeholder flag nothing shows";
    EXPECT_EQ(plain->DrawnForm(), CSePa_Thumbnail::eFORM_NONE);
}

TEST_F(SePaThumbnailTest, AnImageViewIsFittedIntoTheIcon)
{
    // 80 x 40 fitted into 40 x 40 scales by 0.5 to 40 x 20. Red runs from 0 at column 0 to near
    // full at column 39.
    std::vector<uint16_t> pixels = Gradient(80, 40);
    auto thumb = Make(QSize(40, 40), true);
    SSePa_ThumbnailContent view;
    view.m_View.Set(pixels.data(), QSize(80, 40));
    thumb->ShowImageView(view);
    const QImage icon = thumb->icon().pixmap(QSize(40, 40)).toImage();
    EXPECT_EQ(icon.size(), QSize(40, 20)) << "the aspect is kept";
    const QColor left = icon.pixelColor(0, 10);
    const QColor right = icon.pixelColor(39, 10);
    EXPECT_LT(left.red(), 10);
    EXPECT_GT(right.red(), 240);
    EXPECT_NEAR(left.green(), 30000 >> 8, 1);

    // A default content carries no view, so the wanted form falls back to the placeholder.
    SSePa_ThumbnailContent empty;
    thumb->ShowImageView(empty);
    EXPECT_EQ(thumb->WantedForm(), CSePa_Thumbnail::eFORM_PLACEHOLDER) << "an invalid view shows nothing";
}

TEST_F(SePaThumbnailTest, TheSameTextureIsRedrawnEachTime)
{
    TestTextureSlot slot(kSePaThumbSlot, 32, 32, 6);
    auto thumb = Make(QSize(40, 40), true);
    thumb->ShowTexture(Texture(false));
    const qint64 first = thumb->icon().cacheKey();
    ASSERT_FALSE(thumb->icon().isNull());
    thumb->ShowTexture(Texture(false));
    // Unlike the placeholder, a repeated texture gets a new pixmap and therefore a new cacheKey.
    EXPECT_NE(thumb->icon().cacheKey(), first);
    SSePa_ThumbnailContent none = Texture(false);
    // Id -1 names no texture, so the wanted form falls back to the placeholder.
    none.m_iTextureId = -1;
    thumb->ShowTexture(none);
    EXPECT_EQ(thumb->WantedForm(), CSePa_Thumbnail::eFORM_PLACEHOLDER);
}

TEST_F(SePaThumbnailTest, APictureTooThinForTheIconKeepsTheOldIcon)
{
    // Fitting 1 x 10000 into 40 x 40 scales by 0.004 and leaves a width of 0.004 pixels. The
    // placeholder's cacheKey survives, while DrawnForm still records the image view.
    std::vector<uint16_t> pixels = Gradient(1, 10000);
    auto thumb = Make(QSize(40, 40), true);
    thumb->ShowNothing();
    const qint64 placeholder = thumb->icon().cacheKey();
    SSePa_ThumbnailContent thin;
    thin.m_View.Set(pixels.data(), QSize(1, 10000));
    thumb->ShowImageView(thin);
    EXPECT_EQ(thumb->icon().cacheKey(), placeholder);
    EXPECT_EQ(thumb->DrawnForm(), CSePa_Thumbnail::eFORM_IMAGEVIEW);
    EXPECT_NE(m_log.Text().find("Invalid parameter"), std::string::npos);
}

TEST_F(SePaThumbnailTest, WithoutAReadableSelectionColourTheTextureShowsUnframed)
{
    TestTextureSlot slot(kSePaThumbSlot, 32, 32, 6);
    // No main window exists here, so there is no selection colour to read, and a selected texture
    // draws exactly like an unselected one.
    ASSERT_EQ(g_pMainWindow, nullptr);
    auto plain = Make(QSize(40, 40), true);
    plain->ShowTexture(Texture(false));
    auto selected = Make(QSize(40, 40), true);
    selected->ShowTexture(Texture(true));
    EXPECT_EQ(IconImage(*selected), IconImage(*plain));
}

// Main-window fixture; its m_window supplies the expanded selection colour.
class SePaThumbnailFrame : public MainRoadFixture
{
};

TEST_F(SePaThumbnailFrame, ASelectedTextureGetsItsFrame)
{
    TestTextureSlot slot(kSePaThumbSlot, 32, 32, 6);
    CSePa_Thumbnail plain(nullptr, true);
    CSePa_Thumbnail selected(nullptr, true);
    for (CSePa_Thumbnail* t : {&plain, &selected})
        t->setIconSize(QSize(40, 40));
    SSePa_ThumbnailContent c;
    c.m_iTextureId = kSePaThumbSlot;
    plain.ShowTexture(c);
    c.m_bSelected = true;
    selected.ShowTexture(c);
    QColor colour;
    const QString hex = m_window->applyStylePlaceholders("STYLE_SELECTCOLOR", GUI::eSTYLE_ALLGROUPS);
    // The placeholder expands to a hex RGB string; OR-ing in 0xFF000000 makes the parsed colour
    // opaque.
    colour = QColor::fromRgb(QRgb(0xFF000000u | hex.toUInt(nullptr, 16)));
    const QImage framed = IconImage(selected);
    const QImage bare = IconImage(plain);
    // Columns and rows 0-1 and 37-38 carry the frame colour. The ring at 2 and 36 is (46, 46, 46),
    // while column and row 39 and the centre match the unselected icon.
    for (const QPoint p : {QPoint(0, 0), QPoint(38, 38), QPoint(1, 20), QPoint(37, 1)})
        EXPECT_EQ(QColor(framed.pixel(p)), colour) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(framed.pixel(2, 2)), QColor(46, 46, 46));
    EXPECT_EQ(QColor(framed.pixel(36, 20)), QColor(46, 46, 46));
    EXPECT_EQ(framed.pixel(39, 39), bare.pixel(39, 39)) << "the last column and row stay";
    EXPECT_EQ(framed.pixel(20, 20), bare.pixel(20, 20)) << "the texture shows inside";
}
} // namespace
