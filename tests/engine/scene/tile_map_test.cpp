/*
 * Builds small maps as XML text, loads them and compares the drawn pixels, batches and objects
 * with expected values. The helpers nest: layer and tileset texts go into mapOf, load writes the
 * result to an asset and parses it, and look draws it at one pixel per map pixel. Pictures are
 * written as rows of colour letters, with a dot for a clear pixel, so an expected result can be
 * read as an image. Loading errors arrive as exceptions, which the last test matches by their
 * text.
 */
#include "engine/scene/tile_map.h"

#include "drawing.h"
#include "engine/platform/errors.h"
#include "support/engine_test.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Of 2 by 2 pixels: 1 is red, 2 has four different corners, 3 is half clear.
const std::string tileset =
    R"(<tileset firstgid="1" tilewidth="2" tileheight="2" columns="3"><image source="tiles.png"/></tileset>)";

std::string layer(const std::string& cells, const std::string& attributes = "") {
    return "<layer " + attributes + "><data encoding='csv'>" + cells + "</data></layer>";
}

std::string mapOf(int columns, int rows, const std::string& content) {
    return "<map orientation='orthogonal' tilewidth='2' tileheight='2' width='" + std::to_string(columns) +
           "' height='" + std::to_string(rows) + "'>" + content + "</map>";
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

class TileMapTest : public EngineTest {
protected:
    // The tileset names its image without a folder, so the picture has to lie in the same folder
    // as the map.
    TileMapTest() { player.writeAsset("maps/tiles.png", sketch::toImage("rrrgg./rrbwg.")); }

    std::shared_ptr<TileMap> load(const std::string& text) {
        player.writeAsset("maps/map.tmx", text);
        return std::make_shared<TileMap>("maps/map.tmx");
    }

    // The canvas is exactly as large as the map, because a cell measures 2 by 2 pixels. Content
    // that sticks out of the map is cut off.
    std::string look(int columns, int rows, const std::string& content) {
        return sketch::of(*load(mapOf(columns, rows, content)), 2 * columns, 2 * rows);
    }
};

TEST_F(TileMapTest, EveryEncodingGivesTheSamePicture) {
    // All five texts describe the same six cells. The number 2147483650 is 2 to the power 31 plus
    // 2, that is tile 2 with the top bit set, which mirrors it from rg/bw to gr/wb. A tile element
    // without a gid is an empty cell, and blanks around the data are ignored.
    for (const std::string data : {
             "<data encoding='csv'>\n1,2,0,\n2147483650,0,1\n",
             "<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='2147483650'/><tile/><tile gid='1'/>",
             "<data encoding='base64'>\n  AQAAAAIAAAAAAAAAAgAAgAAAAAABAAAA\n",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAACDdAKIZgRgABPQAhw==",
             "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkYGBgYoAAIN0AohmBGAA+IPjaGAAAAA==",
         }) {
        EXPECT_EQ(look(3, 2, tileset + "<layer>" + data + "</data></layer>"), "rrrg../rrbw../gr..rr/wb..rr") << data;
    }
}

TEST_F(TileMapTest, TilesAreFlippedAndTurned) {
    // The index holds the three flag bits: 4 mirrors left to right, 2 mirrors top to bottom and 1
    // swaps rows and columns. The swap comes first: for 5, rg/bw becomes rb/gw and then br/wg,
    // whereas mirroring first would give gw/rb.
    const char* looks[] = {"rg/bw", "rb/gw", "bw/rg", "gw/rb", "gr/wb", "br/wg", "wb/gr", "wg/br"};
    // The flags are unsigned because 4 << 29 does not fit a signed 32-bit int.
    for (unsigned flags = 0; flags < 8; ++flags) {
        EXPECT_EQ(look(1, 1, tileset + layer(std::to_string(flags << 29 | 2))), looks[flags]) << flags;
    }
}

TEST_F(TileMapTest, LayersStackAndFollowTheirGroups) {
    // The hidden layer leaves no trace. The group moves its layer 2 to the right and the layer
    // itself moves 1 down, so the upper row of tile 3 lands in the lower row of the map, and its
    // clear half lets the red through.
    EXPECT_EQ(look(2, 1,
                   tileset + layer("1,1") + layer("2,2", "visible='0'") + "<group offsetx='2'>" +
                       layer("3,0", "offsety='1'") + "</group>"),
              "rrrr/rrgr");
}

TEST_F(TileMapTest, AnExternalTilesetFindsItsImageBesideItself) {
    // With a margin and a spacing of 1 the tiles start at x 1 and x 4, green first and then blue.
    // They get the numbers 4 and 5 from the firstgid in the map. The image path is relative to the
    // tileset file in sets, not to the map.
    player.writeAsset("sets/spaced.png", sketch::toImage("wwwwwww/wggwbbw/wggwbbw/wwwwwww"));
    player.writeAsset("sets/spaced.tsx", R"(<tileset tilewidth="2" tileheight="2" margin="1" spacing="1">
        <image source="spaced.png" width="7" height="4"/></tileset>)");
    EXPECT_EQ(look(3, 1, tileset + "<tileset firstgid='4' source='../sets/spaced.tsx'/>" + layer("5,1,4")),
              "bbrrgg/bbrrgg");
}

TEST_F(TileMapTest, ATilesetWithoutColumnsOrWidthIsMeasuredByItsPicture) {
    // The picture is 6 pixels wide and a tile 2, which gives the three columns that the text no
    // longer states.
    EXPECT_EQ(look(3, 1, replaced(tileset, " columns=\"3\"", "") + layer("1,2,3")), "rrrgg./rrbwg.");
}

TEST_F(TileMapTest, TheTransparentColourOfATilesetIsClear) {
    engine::Image keyed = sketch::toImage("rrrgg./rrbwg.");
    // In a picture 6 pixels wide, index 2 is the upper left corner of tile 2 and index 9 its lower
    // right one. Those two pixels must vanish both in the sheet and in the tile that is cut out of
    // its own image, number 4.
    keyed.pixels[2] = keyed.pixels[9] = {255, 0, 255};
    player.writeAsset("maps/keyed.png", keyed);
    const std::string image = "<image source='keyed.png' trans='ff00ff'/>";
    EXPECT_EQ(look(3, 1,
                   "<tileset firstgid='1' tilewidth='2' tileheight='2' columns='3'>" + image + "</tileset>" +
                       "<tileset firstgid='4'><tile id='0' x='2' width='2' height='2'>" + image + "</tile></tileset>" +
                       layer("1,2,4")),
              "rr.g.g/rrb.b.");
}

TEST_F(TileMapTest, ALargeTileShowsEvenWhenItsCellIsOutOfView) {
    player.writeAsset("maps/tree.png", sketch::toImage("ggg/gbg/.w./.w."));
    // Number 7 is firstgid 1 plus id 6. The tile stands on the lower left corner of its cell and
    // rises out of it, 3 wide and 4 high in a cell of 2 by 2.
    const auto map = load(mapOf(
        2, 2, "<tileset firstgid='1'><tile id='6'><image source='tree.png'/></tile></tileset>" + layer("0,0,7,0")));
    EXPECT_EQ(sketch::of(*map, 4, 4), "ggg./gbg./.w../.w..");
    // The view now begins right of and above the cell, yet the upper right part of the tile
    // reaches into it. Choosing tiles by their cells alone would lose it.
    map->setPosition({-2, -2});
    EXPECT_EQ(sketch::of(*map, 2, 2), "g./g.");
}

TEST_F(TileMapTest, NoSeamShowsAtAnyScale) {
    // The red tile has a blue frame around it in the texture, so sampling beyond its edge would
    // show blue and a gap between tiles would show the background. Even at scale 0.7 the map is 56
    // wide and, moved by 3.3, still covers the 48 pixels.
    player.writeAsset("maps/boxed.png", sketch::toImage("bbbb/brrb/brrb/bbbb"));
    const auto map = load(mapOf(40, 40,
                                replaced(replaced(tileset, "tiles.png", "boxed.png"), "columns", "margin='1' columns") +
                                    layer(repeated("1,", 1600))));
    map->setPosition({-3.3f, -2.5f});
    for (const float scale : {0.7f, 1.0f, 1.125f, 1.25f, 3.37f}) {
        map->setScale(scale);
        EXPECT_THAT(rendered(*map, 48, 48).pixels, testing::Each(Color{255, 0, 0})) << scale;
    }
}

TEST_F(TileMapTest, OnlyVisibleTilesAreDrawnInOneOpaqueAndOneBlendedBatch) {
    // A row of 300 holds the pattern of three a whole number of times, so each tile fills a third
    // of every row. The view covers 150 by 120 cells, or 18000: tiles 1 and 2 make 12000 opaque
    // quads, and the half clear tile 3 makes 6000 blended ones.
    const auto map = load(mapOf(300, 300, tileset + layer(repeated("1,3,2,", 30000))));
    map->setPosition({-120, -200});
    const Canvas canvas = canvasOf(*map, {300, 240});
    std::vector<std::pair<bool, int>> batches;
    for (const auto& batch : canvas.getBatches()) batches.emplace_back(batch.opaque, batch.quadCount);
    EXPECT_THAT(batches, testing::UnorderedElementsAre(std::pair(true, 12000), std::pair(false, 6000)));
}

TEST_F(TileMapTest, ObjectsAreMeasuredUpwardAndCarryTheirProperties) {
    const auto map = load(mapOf(50, 50, R"(<objectgroup name="things">
        <object id="4" name="gate" class="toll" x="10.5" y="20" width="8" height="6">
            <properties><property name="id" value="77"/><property name="num" type="int" value="3"/></properties>
        </object>
        <object id="5" type="coin" gid="1" x="1" y="20" width="2" height="2"/></objectgroup>)"));
    // Joins the values with bars, so that a missing property shows as an empty place, as "num"
    // does for the coin.
    const auto fields = [&](int index) {
        std::string text;
        for (const char* key : {"id", "name", "type", "x", "y", "width", "height", "num"}) {
            text += map->getObjectGroup("things").at(index)[key].asString() + "|";
        }
        return text;
    };
    // The map is 100 pixels high and the file measures y downward. The gate's y is its upper edge,
    // so its lower edge is at 100 - 20 - 6 = 74. An object with a gid gives its lower edge
    // instead, so the coin is at 100 - 20 = 80. A property called "id" replaces the object's own
    // id.
    EXPECT_EQ(fields(0), "77|gate|toll|10.5|74|8|6|3|");
    EXPECT_EQ(fields(1), "5||coin|1|80|2|2||");
    EXPECT_THROW(map->getObjectGroup("path"), AssetError);
}

TEST_F(TileMapTest, ABadMapNamesItsFileAndItsProblem) {
    const std::string good = mapOf(3, 2, tileset + layer("1,1,1,1,1,1"));
    // Swaps the encoding and the cells together, so the rest of the map stays valid and the reader
    // gets as far as unpacking.
    const auto packed = [&](const std::string& compression, const std::string& text) {
        return replaced(good, "'csv'>1,1,1,1,1,1", "'base64' compression='" + compression + "'>" + text);
    };
    // The cell cases change just the first match: of six cells, "1,1," cut to "1," leaves five.
    // Tile 4 is outside because the picture holds three tiles.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, 90), "malformed XML"},
        {"\x1f\x8b\x08" + good, "compressed with gzip"},
        {replaced(good, "orthogonal", "isometric"), "the map is isometric, not orthogonal"},
        {replaced(good, "tilewidth='2'", "tilewidth='0'"), "tilewidth"},
        {mapOf(4000, 4000, layer("1")), "too large"},
        {mapOf(1, 1, repeated("<group>", 5000) + repeated("</group>", 5000)), "too deeply"},
        {replaced(good, "1,1,", "1,"), "has 5 tiles, not 6"},
        {replaced(good, "1,1,", "1,x,"), "not a tile number"},
        {replaced(good, "1,1,", "1,4,"), "outside maps/tiles.png"},
        {mapOf(1, 1, layer("1")), "in no tileset"},
        {replaced(good, "tiles.png", "absent.png"), "absent.png"},
        {packed("zstd", "AAAA"), "zstd"},
        {packed("zlib", "eJxjZGBgYGKAACDdAKIZoXhUfFR8VHxUfDCJAwAYSxot"), "more tiles"},
    };
    for (const auto& bad : cases) {
        // The load happens inside a lambda, so the matcher can catch the exception and check both
        // the folder and the problem in its message.
        EXPECT_THAT([&] { load(bad.first); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("maps/"), HasSubstr(bad.second))));
    }
}

}  // namespace
