/*
 * Draws small scenes and compares the resulting pixels, sizes and reports of missing resources
 * with what the scene graph, the picture loader and the labels should give. Most checks add nodes
 * to the fixture's scene, then read the frame through colorAt() or pixels(), which makes the order
 * of changes and reads matter. The last test needs no scene and works on bytes of text.
 */
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/picture_header.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/strings.h"
#include "support/emoji.h"
#include "support/engine_test.h"

#include <random>

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
constexpr const char* someButton = "kvl/res/language/english/ui/ok_btn.png";

class Drawing : public EngineTest {
protected:
    explicit Drawing(Language language = Language::English) : EngineTest(language) {}

    // Three by three pixels, red around a blue one, in a format that the name belies.
    std::string framedPicture() {
        std::string bytes = "P6 3 3 255\n";
        // Pixel 4 is the middle of the nine, row 1 and column 1. The s suffix keeps the zero
        // bytes, at which a plain C string would end.
        for (int pixel = 0; pixel < 9; ++pixel)
            bytes += pixel == 4 ? "\0\0\xFF"s : "\xFF\0\0"s;
        writeFile(folder / "framed.png", bytes);
        return folder / "framed.png";
    }

    // The label leaves the scene again before the return, so two calls can be compared with each
    // other and differ by text and font alone.
    std::vector<Color> pixelsOf(const std::string& text, const Font& font = systemFont(60)) {
        Label* label = scene->add(make<Label>(text, font));
        label->position = {200, 150};
        auto drawn = pixels();
        label->removeFromParent();
        return drawn;
    }
};

TEST_F(Drawing, ChildrenDrawAfterTheirParentByZThenInOrderAndKeepTheirOwnColour) {
    Node* parent = scene->add(make<Fill>(Size{50, 50}, white));
    parent->position = {100, 100};
    parent->setScale(2);
    parent->opacity = 128;
    parent->add(make<Fill>(Size{10, 10}, red), 1);
    parent->add(make<Fill>(Size{30, 30}, black), -1);
    parent->add(make<Fill>(Size{20, 20}, blue), -1);

    // At scale 2 the parent covers 100 to 199 on both axes, red 100 to 119, blue 100 to 139 and
    // black 100 to 159. Blue and black share z -1, so blue, added later, lies on top. The children
    // show at full strength although the parent's opacity is 128.
    EXPECT_EQ(colorAt(119, 100), red);
    EXPECT_EQ(colorAt(120, 100), blue);
    EXPECT_EQ(colorAt(159, 159), black);
    EXPECT_NEAR(colorAt(160, 199).green, 128, 1);
    EXPECT_EQ(colorAt(160, 200), black);
}

TEST_F(Drawing, AClipFollowsASlantedEdge) {
    Node* clip = scene->add(make<Clip>(Polygon{{0, 0}, {0, 200}, {200, 100}, {200, 0}}));
    clip->add(make<Fill>(Size{400, 300}, red));
    // The slanted edge runs from (0, 200) to (200, 100), so it lies at y = 200 - x / 2: 197.5, 150
    // and 100.5 for these three. Each first point is inside it, and the one ten further on is
    // outside.
    for (const auto& [x, y] : {std::pair{5, 190}, {100, 145}, {199, 95}}) {
        EXPECT_EQ(colorAt(x, y), red);
        EXPECT_EQ(colorAt(x, y + 10), black);
    }
    EXPECT_EQ(colorAt(200, 50), black);
}

TEST_F(Drawing, ANineSliceStretchesOnlyItsMiddle) {
    Node* frame = scene->add(make<NineSlice>(framedPicture()));
    frame->anchor = {0, 0};
    frame->setSize({100, 50});
    // The one-pixel border keeps its width at 100 by 50: columns 0 and 99 and rows 0 and 49 are
    // red, and the single blue pixel fills 1 to 98 by 1 to 48.
    EXPECT_EQ(colorAt(0, 25), red);
    EXPECT_EQ(colorAt(1, 1), blue);
    EXPECT_EQ(colorAt(98, 48), blue);
    EXPECT_EQ(colorAt(50, 49), red);
}

TEST_F(Drawing, TransitionsGoThroughBlackOrSideways) {
    const auto plainScene = [](Color color) {
        auto plain = make<Scene>();
        plain->add(make<Fill>(plain->size(), color));
        return plain;
    };
    director().showAtOnce(plainScene(red));
    director().replaceScene(plainScene(blue), fade(1));
    frames(16);
    // The old scene is half way to black here, and 30 frames later the new one is half way out of
    // it.
    EXPECT_NEAR(colorAt(0, 0).red, 128, 2);
    frames(30);
    EXPECT_NEAR(colorAt(0, 0).blue, 128, 2);

    // The slide starts while the fade still shows blue at half strength, yet the outgoing scene
    // must then appear in full blue.
    director().replaceScene(plainScene(white), slideInFromRight(1));
    frames(30);
    EXPECT_EQ(colorAt(299, 0), blue);
    EXPECT_EQ(colorAt(300, 0), white);
}

TEST_F(Drawing, AFrameThatLooksLikeTheLastIsNotDrawn) {
    Node* label = scene->add(make<Label>("Same", systemFont(30)));
    Node* parked = scene->add(make<Sprite>(someButton));
    parked->position = {0, 4000};
    // The sprite turns far outside the screen, so it changes with each frame without changing the
    // picture.
    parked->run(forever(rotate(1, 360)));
    EXPECT_TRUE(director().draw());

    label->removeFromParent();
    // A different node that looks the same in the same place must not cause a drawing either; what
    // counts is the look, not the identity.
    label = scene->add(make<Label>("Same", systemFont(30)));
    frames(1);
    EXPECT_FALSE(director().draw());
    label->position.x += 1;
    EXPECT_TRUE(director().draw());
}

TEST_F(Drawing, RedrawingWhatChangedGivesThePictureOfAWholeRedraw) {
    // The standard fixes the numbers mt19937 gives for a seed, so the change named in a failure
    // comes up again in the next run.
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return static_cast<float>(random() % limit); };
    // The handles keep the nodes alive outside the scene. A change may fall on a node that has not
    // been added yet, and case 0 may add one that is already there, perhaps at another z.
    std::vector<Handle<Node>> nodes{make<Sprite>(someButton), make<Sprite>(someButton), make<Sprite>(framedPicture()),
                                    make<Label>("Text", systemFont(50)), make<Fill>(Size{90, 90}, blue)};
    for (int change = 0; change < 150; ++change) {
        const Handle<Node>& node = nodes[random() % nodes.size()];
        switch (random() % 4) {
        case 0: scene->add(node, static_cast<int>(upTo(3))); break;
        case 1: node->position = {upTo(400), upTo(300)}; break;
        // Gives 0, 85, 170 or 255, so both the invisible and the fully opaque node come up.
        case 2: node->opacity = static_cast<std::uint8_t>(upTo(4) * 85); break;
        default: node->rotation = node == nodes.front() ? upTo(360) : 0;
        }
        // The first picture comes from redrawing what the change touched. After invalidate() the
        // second is drawn whole, and a stale or forgotten region would make the two differ.
        const auto patched = pixels();
        director().invalidate();
        // The blitters round a blend differently at the start and the end of a row.
        ASSERT_TRUE(std::ranges::equal(
            patched, pixels(),
            [](Color a, Color b) {
                return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= 4;
            }))
            << "change " << change;
    }
}

TEST_F(Drawing, MissingAndDamagedResourcesAreReportedAndTheAppGoesOn) {
    const std::string damaged = folder / "damaged";
    writeFile(damaged, files().read(someButton)->substr(0, 100));
    // A file cut short, one that does not exist, and a folder.
    for (const std::string& path : {damaged, "absent"s, "kvl"s}) {
        missing.clear();
        EXPECT_EQ(scene->add(make<Sprite>(path))->size(), Size{});
        // A font that cannot be read gives way to the system font of the same size.
        EXPECT_EQ(pixelsOf("Text", fileFont(path, 60)), pixelsOf("Text"));
        playSound(path, Playback::Once);
        // One report each for the sprite, the font and the sound, all under the same path.
        EXPECT_THAT(missing, testing::ElementsAre(path, path, path));
    }
    EXPECT_TRUE(sounds.empty());
}

// A whole PNG or JPEG gives its size at once, and its pixels later; any other file is decoded at once.
TEST_F(Drawing, AFileStatesItsSizeOnlyWhenItIsWhole) {
    const std::string png = *files().read(someButton);
    const std::string jpeg = *files().read("kvl/res/common/background/cafe.jpg");
    EXPECT_EQ(statedPictureSize(png), pictures().load(someButton)->size);
    EXPECT_EQ(statedPictureSize(jpeg), (Size{1040, 680}));
    // Two files lacking their last byte, an empty one, one in another format and the first 40
    // bytes of a PNG.
    for (const std::string& bytes : {png.substr(0, png.size() - 1), jpeg.substr(0, jpeg.size() - 1), ""s,
                                     *files().read(framedPicture()), png.substr(0, 40)})
        EXPECT_EQ(statedPictureSize(bytes), std::nullopt);
}

TEST_F(Drawing, AFileDamagedWithinIsReportedOnceWhenFirstDrawnAndShowsNothing) {
    std::string bytes = *files().read(someButton);
    // A PNG's signature and header chunk take up its first 33 bytes and its closing chunk the last
    // 12. Both survive, so the file looks whole and states a size, while the pixel data between
    // them is ruined.
    std::fill(bytes.begin() + 40, bytes.end() - 20, 'x');
    const std::string damaged = folder / "damaged.png";
    writeFile(damaged, bytes);
    const auto before = pixels();

    missing.clear();
    Sprite* sprite = scene->add(make<Sprite>(damaged));
    sprite->position = {200, 150};
    EXPECT_EQ(sprite->size(), statedPictureSize(bytes));
    EXPECT_EQ(pixels(), before);
    // The second drawing is there to show that the report is not repeated: missing still holds one
    // entry after it.
    EXPECT_EQ(pixels(), before);
    EXPECT_THAT(missing, testing::ElementsAre(damaged));
}

TEST_F(Drawing, APurgeFreesOnlyWhatNothingShows) {
    const auto shown = pictures().load(framedPicture());
    const std::weak_ptr<const Picture> unused = pictures().load(someButton);
    // The test holds no owning pointer to this picture, so something in the cache must be keeping
    // it alive until the purge.
    EXPECT_FALSE(unused.expired());
    purgeCaches();
    EXPECT_TRUE(unused.expired());
    // The same object comes back, not an equal copy, so the purge has to leave the cache entry of
    // a picture in use as well as its memory.
    EXPECT_EQ(pictures().load(shown->path), shown);
}

TEST_F(Drawing, LabelsWrapAtTheirLimitAndAreCutOffAtTheirBox) {
    Label* label = scene->add(make<Label>("mmmm mmmm mmmm", systemFont(40)));
    const Size oneLine = label->size();
    label->maxLineWidth = oneLine.width / 2;
    // Two of the words and their space are wider than half the line, so each word gets a line of
    // its own. One word is narrower than a third, as the spaces took up part of the full width.
    EXPECT_NEAR(label->size().height, 3 * oneLine.height, 3);
    EXPECT_LT(label->size().width, oneLine.width / 3);

    label->anchor = {0, 0};
    label->position = {0, 200};
    label->box = {oneLine.width / 2, 60};
    EXPECT_EQ(label->size(), label->box);
    const auto drawn = pixels();
    // pixels() is a flat list of rows, so this is the start of row 100, at the lower edge of the
    // box. The three lines are taller than the box, and from here on everything has to stay black.
    const auto boxBottom = drawn.begin() + 100 * screenWidth;
    EXPECT_GT(std::count(drawn.begin(), boxBottom, white), 0);
    EXPECT_EQ(std::count(boxBottom, drawn.end(), black), drawn.end() - boxBottom);
}

TEST_F(Drawing, KoreanWrapsBetweenWords) {
    const Size word = make<Label>("읽습니다", systemFont(40))->size();
    const auto label = make<Label>("제1장 읽습니다", systemFont(40));
    // Wide enough for the second word but not for both. A break inside a word would fill the first
    // line beyond the width of that word, and the equality below would fail.
    label->maxLineWidth = 1.3f * word.width;
    EXPECT_EQ(label->size().width, word.width);
}

TEST_F(Drawing, FontFilesAreUsedAndFallBackForWhatTheyLack) {
    const Font serif = fileFont("fonts/georgia.ttf", 60), italic = fileFont("fonts/MinionPro-BoldCnIt.otf", 60);
    EXPECT_NE(pixelsOf("Ag", serif), pixelsOf("Ag"));
    EXPECT_NE(pixelsOf("Ag", serif), pixelsOf("Ag", italic));
    // Real glyphs of these scripts are about an em wide, unlike the boxes that stand for missing ones.
    EXPECT_NEAR(make<Label>("かな漢字", serif)->size().width, 240, 2);
    EXPECT_NEAR(make<Label>("한국어", serif)->size().width, 166, 15);
    // Falling back to another font for a glyph must not change the height of the line.
    EXPECT_EQ(make<Label>("漢", serif)->size().height, make<Label>("A", serif)->size().height);
    EXPECT_TRUE(missing.empty());
}

TEST_F(Drawing, BrokenAndHugeTextsAreDrawnAsFarAsTheyCanBe) {
    // The first stray byte and the two bytes of a sequence cut short each turn into a replacement
    // character of their own.
    EXPECT_EQ(pixelsOf("a\xFF\xE8\x8A"), pixelsOf("a\uFFFD\uFFFD\uFFFD"));
    Label* label = scene->add(make<Label>(std::string(100'000, 'W'), systemFont(60)));
    label->anchor = {0, 0};
    EXPECT_GT(std::ranges::count(pixels(), white), 0);
}

// Whether the pixel is the ink over black, as the letters' edges are, and no brighter than the opacity lets it be.
bool isShadeOf(Color pixel, Color ink, int opacity) {
    // The brightest channel tells how much ink the pixel has, and the others must keep the ink's
    // proportions. With red ink, (100, 0, 0) passes and (100, 50, 0) does not. With black ink,
    // whatever is brighter than 2 fails.
    const int level = std::max({pixel.red, pixel.green, pixel.blue});
    const auto near = [&](int shown, int full) { return std::abs(shown - full * level / 255) <= 2; };
    return level <= opacity + 1 && near(pixel.red, ink.red) && near(pixel.green, ink.green) &&
           near(pixel.blue, ink.blue);
}

TEST_F(Drawing, ColourGlyphsKeepTheirColoursAndTheRestOfATextTakesTheColourAndOpacityOfItsNode) {
    const std::string letters = "Ag";
    // A text button's colour and opacity apply to its label.
    for (const auto& [font, isButton] :
         {std::pair{systemFont(60), false}, {fileFont("fonts/georgia.ttf", 60), false}, {systemFont(60), true}}) {
        const std::string text = letters + nameWithEmoji;
        const Handle<Node> shown = isButton ? Handle<Node>(textButton(text, font, [] {})) : make<Label>(text, font);
        Node* node = scene->add(shown);
        node->anchor = {0, 0};
        node->position = {10, 100};
        // The widths come from plain labels, for the button too, and count from the node's left
        // edge at x = 10.
        const int lettersEnd = 10 + static_cast<int>(make<Label>(letters, font)->size().width);
        const int emojiEnd = 10 + static_cast<int>(make<Label>(text, font)->size().width);
        // The same node in one colour after another, as a tint would change it.
        for (const auto& [ink, opacity] : {std::pair{black, 255}, {red, 255}, {white, 128}, {blue, 128}}) {
            node->color = ink;
            node->opacity = static_cast<std::uint8_t>(opacity);
            const auto drawn = pixels();
            std::vector<Color> ofLetters, ofEmoji;
            for (std::size_t index = 0; index < drawn.size(); ++index) {
                const int x = static_cast<int>(index % screenWidth);
                // The two pixels left out keep the soft edge of the next glyph from counting as a
                // letter's.
                if (x < lettersEnd - 2) ofLetters.push_back(drawn[index]);
                if (x > emojiEnd - 40 && x < emojiEnd) ofEmoji.push_back(drawn[index]);
            }
            const auto lettersShow = std::ranges::count_if(ofLetters, [&](Color pixel) {
                return std::max({pixel.red, pixel.green, pixel.blue}) >= opacity - 2;
            });
            // Black letters on black cannot be seen, so they are exempt. The other inks must reach
            // nearly the full strength that the opacity allows.
            EXPECT_TRUE(ink == black || lettersShow > 0) << opacity;
            EXPECT_TRUE(std::ranges::all_of(ofLetters, [&](Color pixel) { return isShadeOf(pixel, ink, opacity); }));
            // Holds for black and blue ink too, so the node's colour does not tint the emoji,
            // while the next check shows that its opacity does dim them.
            EXPECT_GT(yellowPixels(ofEmoji), 200) << opacity;
            EXPECT_TRUE(std::ranges::all_of(ofEmoji, [&](Color pixel) { return pixel.red <= opacity + 1; }));
        }
        node->removeFromParent();
    }
    EXPECT_TRUE(missing.empty());
}

TEST(HanForms, FollowTheDeviceLanguage) {
    // Makes the fixture usable outside TEST_F with a language of choice. TestBody is pure virtual
    // in gtest and has to be defined before an object can be made.
    struct Device : Drawing {
        explicit Device(Language language) : Drawing(language) {}
        void TestBody() override {}
        using Drawing::pixelsOf;
    };
    // The temporary fixture is destroyed at the end of this statement, so the two never exist side
    // by side. Both characters are single code points whose shapes differ between Japanese and
    // Chinese fonts.
    const auto japanese = Device(Language::Japanese).pixelsOf("骨直");
    EXPECT_NE(Device(Language::Chinese).pixelsOf("骨直"), japanese);
}

TEST(Characters, AreWholeSequencesOrStrayBytes) {
    const std::string text = "aé花😀\x80\xE8";
    EXPECT_EQ(countCharacters(text), 6u);
    EXPECT_EQ(firstCharacters(text, 3), "aé花");
    std::vector<std::size_t> starts;
    for (std::size_t position = 0; position <= text.size(); ++position)
        starts.push_back(characterStart(text, position));
    // The characters take 1, 2, 3 and 4 bytes, then come two stray bytes, which makes 12. A
    // position inside a character goes back to its first byte, a stray byte is its own start, and
    // the end of the text gives itself.
    EXPECT_THAT(starts, testing::ElementsAre(0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 11, 12));
}

} // namespace
