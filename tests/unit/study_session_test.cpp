// A study session: the cards in deck order, Again bringing a card back, going back to
// rate a card anew, and the cards left.
#include "study/session.h"
#include <gtest/gtest.h>

namespace {

const QDate today(2026, 1, 5);

QList<int> questions(const study_session &session)
{
    QList<int> shown;
    for (const session_card &card : session.cards)
        shown << card.question;
    return shown;
}

struct study_session_run : testing::Test {
    // Card 9 was due yesterday; cards 1 to 7 are new.
    const card_state known{QDate(2026, 1, 4), 6, 250, 2};
    card_schedule schedule{{9, known}};
    study_session session = begin_session(study_deck{{9}, {1, 2, 3, 4, 5, 6, 7}}, schedule);

    void rate(rating given) { rate_card(session, schedule, given, today); }
};

TEST_F(study_session_run, due_cards_come_first_and_each_rating_moves_on)
{
    EXPECT_EQ(questions(session), (QList<int>{9, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(card_on_show(session)->question, 9);
    EXPECT_EQ(count_cards_left(session).due, 1);
    EXPECT_EQ(count_cards_left(session).fresh, 7);
    rate(rating::good);
    EXPECT_EQ(schedule.at(9), review(known, rating::good, today));
    EXPECT_EQ(card_on_show(session)->question, 1);
    EXPECT_EQ(count_cards_left(session).due, 0);
    rate(rating::easy);
    EXPECT_EQ(schedule.at(1), review(std::nullopt, rating::easy, today));
    EXPECT_EQ(count_cards_left(session).fresh, 6);
}

TEST_F(study_session_run, again_brings_the_card_back_five_cards_later_or_last)
{
    rate(rating::good);
    rate(rating::again); // card 1
    EXPECT_EQ(questions(session), (QList<int>{9, 1, 2, 3, 4, 5, 6, 1, 7}));
    EXPECT_EQ(count_cards_left(session).due, 1); // known now, no longer new
    EXPECT_EQ(count_cards_left(session).fresh, 6);
    for (int i = 0; i < 5; ++i)
        rate(rating::good);
    EXPECT_EQ(card_on_show(session)->question, 1);
    rate(rating::good);
    EXPECT_EQ(schedule.at(1), review(review(std::nullopt, rating::again, today), rating::good, today));
    rate(rating::again); // card 7, the last: it comes back at the end
    EXPECT_EQ(questions(session).mid(8), (QList<int>{7, 7}));
    EXPECT_EQ(card_on_show(session)->question, 7);
    rate(rating::hard);
    EXPECT_EQ(card_on_show(session), nullptr);
    EXPECT_EQ(count_cards_left(session).due + count_cards_left(session).fresh, 0);
}

TEST_F(study_session_run, a_card_rated_anew_replaces_its_earlier_rating)
{
    rate(rating::good);
    rate(rating::good); // card 1
    go_back(session);
    EXPECT_EQ(card_on_show(session)->question, 1);
    rate(rating::easy);
    EXPECT_EQ(schedule.at(1), review(std::nullopt, rating::easy, today)); // not Good, then Easy
    EXPECT_EQ(card_on_show(session)->question, 2);

    // Good to Again brings it back among the cards to come; Again to Good takes that back.
    go_back(session);
    rate(rating::again);
    EXPECT_EQ(questions(session), (QList<int>{9, 1, 2, 3, 4, 5, 6, 1, 7}));
    EXPECT_EQ(schedule.at(1), review(std::nullopt, rating::again, today));
    go_back(session);
    rate(rating::good);
    EXPECT_EQ(questions(session), (QList<int>{9, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(schedule.at(1), review(std::nullopt, rating::good, today));

    // Going back from the first card stays there.
    go_back(session);
    go_back(session);
    go_back(session);
    EXPECT_EQ(card_on_show(session)->question, 9);
}

TEST_F(study_session_run, a_card_brought_back_and_rated_stays_when_its_again_is_taken_back)
{
    rate(rating::again); // card 9
    for (int i = 0; i < 5; ++i)
        rate(rating::good);
    EXPECT_EQ(card_on_show(session)->question, 9);
    rate(rating::hard); // the card brought back
    for (int i = 0; i < 7; ++i)
        go_back(session);
    EXPECT_EQ(session.position, 0);
    rate(rating::good); // its first showing, rated anew
    EXPECT_EQ(questions(session), (QList<int>{9, 1, 2, 3, 4, 5, 9, 6, 7}));
    EXPECT_EQ(schedule.at(9), review(review(known, rating::good, today), rating::hard, today));
}

} // namespace
