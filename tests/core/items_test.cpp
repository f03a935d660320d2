/*
 * Tests coins, cards and the pocket, partly as nodes in a running scene and partly through the
 * text in which the pocket is saved. The fixture loads the sheet before a test builds an item,
 * because the items' pictures come from it. The pocket tests follow a round trip: cards go into
 * Pocket, GData holds them as text, and a Pocket built later turns the text into cards again. What
 * that text leaves out, such as a card's object number, is lost on the way.
 */
#include <set>

#include "core/items/coin.h"
#include "core/items/pocket.h"
#include "core/items/power_up_animation.h"
#include "core/items/power_up_friend.h"
#include "core/save/g_data.h"
#include "engine/render/pictures.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ItemsTest : public EngineTest {
protected:
    ItemsTest() { pictures().addSheet("level.plist"); }

    // The names come in the order in which forEach visits the nodes, and the tests rely on it to
    // check which picture lies above which. Nodes that are not sprites are passed over.
    static std::vector<std::string> picturesOf(Node& item) {
        std::vector<std::string> names;
        item.forEach([&](Node& node) {
            if (const auto* sprite = dynamic_cast<Sprite*>(&node)) names.push_back(sprite->getSpriteFrame().name);
        });
        return names;
    }

    static std::string savedText() { return GData::getInstance()->getPowerups(); }
};

TEST_F(ItemsTest, ACoinSpinsThroughItsWholeStripForEver) {
    const Coin* coin = scene().add(std::make_shared<Coin>(), {100, 100});
    EXPECT_EQ(coin->getType(), ItemType::Coin);
    player.wait(10);

    // The strip holds its pictures side by side, each 32 wide, so its width tells how many the
    // coin has to show.
    const auto frames = static_cast<std::size_t>(pictures().get("coin.png").size.width / 32);
    std::set<Node*> seen;
    // Takes twice as many looks as there are pictures, so the spin has to start over; the repeated
    // lap must bring no new nodes into the set.
    for (std::size_t eighth = 0; eighth < 2 * frames; ++eighth) {
        seen.insert(&player.find("coin.png"));
        player.step(4);
    }
    EXPECT_EQ(seen.size(), frames);
}

TEST_F(ItemsTest, ACardLiesOnItsTurningGlowWithItsFriendOnTop) {
    PowerUp* card = scene().add(PowerUp::create(AskFriend, 12, 10), {100, 100});
    EXPECT_THAT(picturesOf(*card), ElementsAre("char_shadow.png", "pu_hilite.png", "pu_4_item.png", "fr_10_small.png"));
    EXPECT_EQ(card->getType(), ItemType::PowerUp);
    EXPECT_EQ(card->getID(), 12);
    player.wait(1.5f);
    // 150 degrees after 1.5 seconds, which is 100 degrees per second for an even turn from 0.
    EXPECT_NEAR(player.find("pu_hilite.png").getRotation(), 150, 0.01);
}

TEST_F(ItemsTest, AnUnknownTypeOrFriendOnlyLacksItsPicture) {
    EXPECT_THAT(picturesOf(*PowerUp::create(PowerUpType{9})), ElementsAre("char_shadow.png", "pu_hilite.png"));
    EXPECT_EQ(picturesOf(*PowerUp::create(AskFriend, 1, 11)).back(), "pu_4_item.png");
    // The three names are joined, so the ids -1 and 11 must both add nothing to "Gimo", the name
    // of id 0.
    EXPECT_EQ(PowerUpFriend::getName(-1) + PowerUpFriend::getName(0) + PowerUpFriend::getName(11), "Gimo");
}

TEST_F(ItemsTest, AFriendKnowsFiveSubjectsAndKeepsThoseSkills) {
    PowerUpFriend card(AskFriend, PowerUp::noObject);
    card.setup(10);
    // Must have no effect after setup(): IPA is the second type in the list below and stays at 3
    // instead of becoming 9.
    card.setAbility(IPA, 9);
    std::vector<int> skills;
    for (int type = Umum; type <= Campuran; ++type) skills.push_back(card.getAbility(type));
    EXPECT_THAT(skills, ElementsAre(7, 3, 2, 0, 0, 10, 1, 0));
    EXPECT_EQ(card.getFriendName(), "Sutirah");
    EXPECT_EQ(card.getIcon(), "fr_10.png");
}

TEST_F(ItemsTest, ARandomFriendIsAnyoneButGimo) {
    std::set<FriendId> drawn;
    // With even odds a given friend is missing from 200 draws with a chance of 0.9^200, less than
    // one in a billion, so a failure here points to the draw and not to bad luck.
    for (int i = 0; i < 200; ++i) drawn.insert(dynamic_cast<PowerUpFriend&>(*PowerUp::create(AskFriend)).getFriendId());
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(ItemsTest, TheSheetHasEveryPictureOfTheCastAndTheCards) {
    using enum cast::Mood;
    std::set<std::string> names;
    for (FriendId id = cast::gimo; id <= cast::lastFriend; ++id) {
        names.insert(cast::head(id));
        if (cast::isFriend(id)) names.insert(cast::smallHead(id));
        for (const auto mood : {Normal, Happy, Sad, Thinking}) names.insert(cast::bust(id, mood));
    }
    for (const PowerUpType type : cards::all) {
        names.insert({cards::itemPicture(type), cards::mediumPicture(type), cards::largePicture(type)});
    }
    // Eleven characters with a head and four moods make 55, the small heads add 10 and four card
    // types with three pictures each add 12: 77. A smaller set would mean that two of them share a
    // name.
    EXPECT_EQ(names.size(), 11u * 5 + 10 + 4 * 3);
    for (const std::string& name : names) pictures().get(name);
    EXPECT_THAT(player.logLines, testing::IsEmpty());
}

TEST_F(ItemsTest, APlayedCardPopsInAndCallsBackOnceWhenItHasLanded) {
    const auto picture = Sprite::create(cards::largePicture(FiftyFifty));
    int calls = 0;
    scene().addChild(std::make_shared<PowerUpAnimation>(picture, [&] { ++calls; }));
    // The card is near double size after 0.35 s. At 0.68 s the callback is still due; it comes
    // within the next two steps, when the scale is exactly 1 again.
    player.wait(0.35f);
    EXPECT_NEAR(picture->getScale().x, 2, 0.01);
    player.wait(0.33f);
    EXPECT_EQ(calls, 0);
    player.step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picture->getScale().x, 1);
    // Waits well past the landing to show that the callback is not repeated.
    player.wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ItemsTest, ThePocketComesBackAfterARestart) {
    Pocket::getInstance()->addContent(PowerUp::create(PassExaminer, 5));
    Pocket::getInstance()->addContent(PowerUp::create(AskFriend, 6, 7));
    Pocket::getInstance()->addContent(PowerUp::create(FiftyFifty));
    // One type number per card, in the order of adding; a friend card carries its friend's number
    // in brackets. The object numbers 5 and 6 are not written, which is why the first card comes
    // back with noObject.
    EXPECT_EQ(savedText(), "2,4[7],3");
    GData::getInstance()->flush();
    player.step();
    restart();
    pictures().addSheet("level.plist");

    const auto& content = Pocket::getInstance()->getContent();
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content[0]->getpowerupType(), PassExaminer);
    EXPECT_EQ(content[0]->getID(), PowerUp::noObject);
    EXPECT_EQ(dynamic_cast<PowerUpFriend&>(*content[1]).getFriendName(), "Jumprit");
}

TEST_F(ItemsTest, ThePocketHoldsNineCardsAndGivesUpOnlyTheOneAskedFor) {
    const std::string eleven = "1,2,1,1,1,1,1,1,3,2,2";
    GData::getInstance()->savePowerUps(eleven);
    Pocket& pocket = *Pocket::getInstance();
    EXPECT_FALSE(pocket.addContent(PowerUp::create(FiftyFifty)));
    // A refused card must not cause a save either: the text still has all eleven entries, although
    // the pocket took in only nine.
    EXPECT_EQ(savedText(), eleven);

    pocket.removeContent(pocket.getContent().front());
    // The first nine entries were loaded and the last two, "2,2", dropped. Taking the front card
    // away leaves eight and spares the other cards of type 1, because the card itself is looked up
    // and not its type.
    EXPECT_EQ(savedText(), "2,1,1,1,1,1,1,3");
    EXPECT_TRUE(pocket.addContent(PowerUp::create(FiftyFifty)));
    EXPECT_TRUE(pocket.isFull());
}

TEST_F(ItemsTest, SavedCardsThatMakeNoSenseAreSkipped) {
    // Fractions are cut, so 2.9 counts as 2, and blanks, words and types outside 1 to 4 are
    // dropped. A friend card needs a friend from 1 to 10 in its brackets: of the last row only "4[
    // 7.5]" passes, as friend 7.
    const std::pair<std::string, std::string> cases[] = {
        {",2.9,,x,1,", "2,1"},
        {"0,5,-1,99999999999,3", "3"},
        {"4,4[],4[x],4[11],4[-1],4[3,4]3[,4[1e30],4[ 7.5]", "4[7]"},
    };
    for (const auto& [saved, kept] : cases) {
        GData::getInstance()->savePowerUps(saved);
        // A new Pocket reads the saved text, and saving it at once writes back just the cards it
        // could make.
        Pocket().saveData();
        EXPECT_EQ(savedText(), kept) << saved;
    }
}

}  // namespace
