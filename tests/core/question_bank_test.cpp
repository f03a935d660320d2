/*
 * Feeds CSV text to a QuestionBank and checks what it hands out: how rows are read, which
 * questions are drawn and when a table starts over, how answers are shuffled, and what remains of
 * a bad table. Loading a table under a number already in use replaces the earlier one, and several
 * loops here depend on that. Tests that expect an exact order switch the random draw off through
 * getQuestions' last argument. The others repeat their draws until chance can hardly hide a fault.
 */
#include "core/questions/question_bank.h"

#include <set>

#include "engine/platform/random.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> textsOf(const Questions& questions) {
    std::vector<std::string> texts;
    for (const Question& question : questions) texts.push_back(question->question);
    return texts;
}

class QuestionBankTest : public EngineTest {
protected:
    // Seeded from the clock, so the random tests see other sequences in other runs and may not
    // rely on a particular one.
    QuestionBankTest() { std::srand(engine::random::clockSeed()); }

    /// Questions "a", "b"... of these difficulties.
    void deliver(std::initializer_list<int> difficulties) {
        std::string csv;
        char text = 'a';
        // {1, 2} gives the rows "a,1,1,2,3,4" and "b,2,1,2,3,4". The parentheses are needed: they
        // make a std::string first, whereas a char plus the literal "," would be pointer
        // arithmetic.
        for (const int difficulty : difficulties) csv += text++ + ("," + std::to_string(difficulty) + ",1,2,3,4\n");
        bank.addCSV(IPA, csv);
    }

    std::vector<std::string> inOrder(int count, int low, int high) {
        return textsOf(bank.getQuestions(IPA, count, low, high, false));
    }

    QuestionBank bank;
};

TEST_F(QuestionBankTest, AChoiceRowGivesItsDifficultyAndTheAnswersUpToTheFirstGap) {
    // An empty difficulty counts as 1, and " 3.9x" is read as 3. A fifth answer is dropped.
    // Answers end at the first empty cell, so "a,,c,d" has one and ",b" has none.
    const struct {
        const char* row;
        int difficulty, numAnswers;
    } cases[] = {{"q,,a,b,c,d,e", 1, 4}, {"q, 3.9x,a,b", 3, 2}, {"q,-1,a,,c,d", -1, 1}, {"q,2,,b", 2, 0}};
    for (const auto& [row, difficulty, numAnswers] : cases) {
        bank.addCSV(Umum, row);
        const Question drawn = bank.getQuestions(Umum, 1, 1, 4).at(0);
        EXPECT_EQ(drawn->difficulty, difficulty) << row;
        EXPECT_EQ(drawn->numAnswers, numAnswers) << row;
        // The answers may have been shuffled, so the right one is found through `correct`; in the
        // rows it is the first answer.
        EXPECT_EQ(drawn->answers[drawn->correct], numAnswers > 0 ? "a" : "") << row;
    }
}

TEST_F(QuestionBankTest, MythsAndFactsSkipTheHeaderAndKeepTheirAnswersInOrder) {
    // A row gives up to two questions, a myth from the first cell and a fact from the second; an
    // empty cell gives none and the third cell is ignored. The five lines thus make m1, f1, f2 and
    // m2.
    bank.addCSV2(MitosFakta, "Mitos,Fakta\nm1,f1,x\n,f2\n,\nm2");
    const Questions all = bank.getQuestions(MitosFakta, 4, 3, 3, false);
    EXPECT_THAT(textsOf(all), ElementsAre("m1", "f1", "f2", "m2"));
    for (const Question& question : all) {
        EXPECT_THAT(question->answers, ElementsAre("Mitos", "Fakta", "", ""));
        EXPECT_EQ(question->numAnswers, 2);
        EXPECT_EQ(question->correct, question->question[0] == 'm' ? 0 : 1);
    }
}

TEST_F(QuestionBankTest, OnlyARiddlesAnswerIsTrimmed) {
    // Only the line feed ends the row, so the blank and the carriage return stay part of this
    // answer.
    bank.addCSV3(Asbun, "q,ES TEH \r\n");
    EXPECT_EQ(bank.getQuestions(Asbun, 1, 2, 2).at(0)->answer, "ES TEH \r");

    bank.addCSV4(Riddles, "Judul,Apa?,ES TEH \t\r\n");
    const Question riddle = bank.getQuestion(Riddles, 0);
    EXPECT_THAT((std::array{riddle->title, riddle->question, riddle->answer}), ElementsAre("Judul", "Apa?", "ES TEH"));
    EXPECT_FALSE(riddle->isTaken());
}

TEST_F(QuestionBankTest, NoQuestionComesTwiceUntilTooFewAreLeftAndThenTheWholeTableStartsOver) {
    deliver({1, 2, 4, -1, 2, 4});
    EXPECT_THAT(inOrder(1, 4, 4), ElementsAre("c"));
    EXPECT_THAT(inOrder(2, 1, 2), ElementsAre("a", "b"));
    // "d" has difficulty -1 and is still drawn for the range 1 to 2, ahead of "e", because it
    // comes first in the table.
    EXPECT_THAT(inOrder(1, 1, 2), ElementsAre("d"));
    EXPECT_THAT(inOrder(0, 1, 2), IsEmpty());
    // Only "e" is left in this range but two are wanted, so the table starts over and "a" and "b"
    // come again.
    EXPECT_THAT(inOrder(2, 1, 2), ElementsAre("a", "b"));
    // Gives "c" and not the unused "f": starting over for the range 1 to 2 also released the
    // questions outside it.
    EXPECT_THAT(inOrder(1, 4, 4), ElementsAre("c"));
    EXPECT_THAT(player.logLines, IsEmpty());
}

TEST_F(QuestionBankTest, AMinimumOfZeroAdmitsAllButCountsOnlyItsRangeAsAvailable) {
    deliver({3, 1, 3, 3});
    // Only "b" lies within 0 to 1 and counts as available, yet "a" is drawn first, as the minimum
    // of 0 lets any difficulty through. The second draw takes "b". For the third nothing in the
    // range is left, so the table starts over although "c" and "d" are unused.
    EXPECT_THAT(inOrder(1, 0, 1), ElementsAre("a"));
    EXPECT_THAT(inOrder(1, 0, 1), ElementsAre("b"));
    EXPECT_THAT(inOrder(1, 0, 1), ElementsAre("a"));
}

TEST_F(QuestionBankTest, RandomDrawsExhaustTheRangeInChangingOrders) {
    deliver({1, 2, 4, 2, 1});
    std::set<std::vector<std::string>> orders;
    // Two draws of two use up the four questions of difficulty 1 and 2, so each round finds the
    // table spent and starts it over. Four questions have 4! = 24 orders; with even odds a given
    // one is missing from 300 rounds about three times in a million.
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> seen = textsOf(bank.getQuestions(IPA, 2, 1, 2));
        for (const auto& text : textsOf(bank.getQuestions(IPA, 2, 1, 2))) seen.push_back(text);
        ASSERT_THAT(seen, UnorderedElementsAre("a", "b", "d", "e"));
        orders.insert(seen);
    }
    EXPECT_EQ(orders.size(), 24u);
}

TEST_F(QuestionBankTest, TheRightAnswerIsFollowedThroughEveryShuffle) {
    // "Benar Semua" is moved to place 0 and respelled "Betul Semua", which leaves places 1 to 3
    // for the other answers. The third row therefore checks only the ending that both spellings
    // share.
    const struct {
        const char* row;
        const char* right;
        std::set<int> places;
    } cases[] = {
        {"q,1,a,b,c,d", "a", {0, 1, 2, 3}},
        {"q,1,a,b,Benar Semua,d", "a", {1, 2, 3}},
        {"q,1,Benar Semua,b,c,d", " Semua", {0}},
    };
    for (const auto& [row, right, places] : cases) {
        bank.addCSV(Umum, row);
        std::set<int> seen;
        for (int draw = 0; draw < 60; ++draw) {
            const Question question = bank.getQuestions(Umum, 1, 1, 4).at(0);
            ASSERT_THAT(question->answers[question->correct], testing::EndsWith(right)) << row;
            // Four different texts after the shuffle show that no answer was lost or doubled.
            ASSERT_EQ(std::set(question->answers.begin(), question->answers.end()).size(), 4u) << row;
            ASSERT_THAT(question->answers, testing::Contains("d"));
            seen.insert(question->correct);
        }
        EXPECT_EQ(seen, places) << row;
    }
    EXPECT_EQ(bank.getQuestion(Umum, 0)->answers[0], "Betul Semua");
}

TEST_F(QuestionBankTest, AScreensQuestionsOutliveTheirTable) {
    deliver({1, 1});
    const Questions held = bank.getQuestions(IPA, 2, 1, 1, false);
    // Replaces the table while its questions are still held; they must stay readable, and the new
    // table must have one question instead of three.
    bank.addCSV3(IPA, "new,ANSWER");
    EXPECT_THAT(textsOf(held), ElementsAre("a", "b"));
    EXPECT_EQ(bank.getTotalQuestions(IPA), 1);
}

TEST_F(QuestionBankTest, ABadDifficultyCostsTheTableAndIsLogged) {
    for (const std::string cell : {"sulit", "99999999999"}) {
        // Puts a valid question in place first, so that the count of 0 shows that neither this
        // older table nor the good row before the bad one is kept.
        deliver({1});
        player.expectError("table 2 (IPA) is left out: \"" + cell + '"');
        bank.addCSV(IPA, "good,1,a,b\nbad," + cell + ",a,b");
        EXPECT_EQ(bank.getTotalQuestions(IPA), 0);
    }
}

TEST_F(QuestionBankTest, AMissingEmptyOrShortTableGivesWhatThereIsAndIsNamedInTheLog) {
    EXPECT_THAT(bank.getQuestions(Campuran, 5, 1, 4), IsEmpty());
    EXPECT_TRUE(player.logged("table 8 (Campuran) is missing"));

    bank.addCSV2(MitosFakta, "");
    EXPECT_EQ(bank.getQuestion(MitosFakta, 0), nullptr);
    EXPECT_TRUE(player.logged("table 4 (Mitos - Fakta) is empty"));

    deliver({1, 4});
    // Five are wanted and only "a" lies within 1 to 3, so the result is shorter than asked;
    // callers cannot count on the number they asked for.
    EXPECT_THAT(textsOf(bank.getQuestions(IPA, 5, 1, 3)), ElementsAre("a"));
    EXPECT_TRUE(player.logged("table 2 (IPA) is short"));
    // The table has two questions, so -1 and 2 are the nearest indexes outside it on either side.
    for (const int index : {-1, 2}) EXPECT_EQ(bank.getQuestion(IPA, index), nullptr);
}

TEST_F(QuestionBankTest, TheLevelsHaveExaminersOfEverySubject) {
    using testing::Key;
    const auto examiners = QuestionBank::calculateQuestions();
    EXPECT_THAT(examiners,
                ElementsAre(Key(Umum), Key(IPA), Key(IPS), Key(MitosFakta), Key(Asbun), Key(OlahRaga), Key(Hiburan)));
}

}  // namespace
