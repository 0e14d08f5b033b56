/*
 * Runs one study session as a list of cards with a cursor. begin_session lays out the due cards,
 * then the fresh ones, and keeps a copy of their schedule entries. rate_card records the rating on
 * the card at the cursor. It then recomputes that question's schedule entry by replaying every
 * rating of the question from the copy. When Again is newly given it inserts a brought-back card,
 * and when Again is withdrawn it removes one. go_back only moves the cursor, so the next rate_card
 * overwrites the earlier rating.
 */
#include "study/session.h"
#include <algorithm>

namespace {
session_card new_card(study_session &session, int question, bool fresh, int brought_back_by = 0)
{
    session_card card;
    card.question = question;
    card.fresh = fresh;
    // Ids start at 1, so the default brought_back_by of 0 matches no card.
    card.id = session.next_id++;
    card.brought_back_by = brought_back_by;
    return card;
}

// The state the card's ratings in this session give it, applied in session order.
std::optional<card_state> replayed_state(const study_session &session, int question)
{
    std::optional<card_state> state;
    if (const auto start = session.at_start.find(question); start != session.at_start.end())
        state = start->second;
    for (const session_card &card : session.cards)
        if (card.question == question && card.given)
            state = review(state, *card.given, card.rated_on);
    return state;
}

void bring_back(study_session &session, const session_card &rated)
{
    // Counted from the first card not yet rated after the rated one: going back and
    // rating an earlier card Again brings it back among the cards still to come.
    int next = session.position + 1;
    while (next < session.cards.size() && session.cards[next].given)
        ++next;
    // For example, rated at position 2 with positions 3 and 4 already rated: next becomes 5 and
    // the copy goes in at 10, or at the end when the list is shorter.
    const int place = std::min<int>(next + cards_before_again, session.cards.size());
    session.cards.insert(place, new_card(session, rated.question, false, rated.id));
}

void drop_brought_back(study_session &session, int id)
{
    // Only unrated copies go; a copy already rated keeps its place and its replayed rating.
    session.cards.removeIf([id](const session_card &card) { return card.brought_back_by == id && !card.given; });
}
} // namespace

study_session begin_session(const study_deck &deck, const card_schedule &schedule)
{
    study_session session;
    for (int question : deck.due)
        session.cards << new_card(session, question, false);
    for (int question : deck.fresh)
        session.cards << new_card(session, question, true);
    for (const session_card &card : session.cards)
        if (const auto state = schedule.find(card.question); state != schedule.end())
            session.at_start.insert(*state);
    return session;
}

void rate_card(study_session &session, card_schedule &schedule, rating given, QDate today)
{
    if (session.position >= session.cards.size())
        return;
    session_card &card = session.cards[session.position];
    const std::optional<rating> earlier = card.given;
    card.given = given;
    card.rated_on = today;
    const session_card rated = card;
    // The card was just given a rating, so replayed_state always has a value here.
    schedule[rated.question] = *replayed_state(session, rated.question);
    const bool again = given == rating::again, was_again = earlier == rating::again;
    if (again && !was_again)
        bring_back(session, rated);
    else if (was_again && !again)
        drop_brought_back(session, rated.id);
    ++session.position;
}

void go_back(study_session &session)
{
    if (session.position > 0)
        --session.position;
}

const session_card *card_on_show(const study_session &session)
{
    return session.position < session.cards.size() ? &session.cards[session.position] : nullptr;
}

cards_left count_cards_left(const study_session &session)
{
    cards_left left;
    for (const session_card &card : session.cards)
        if (!card.given)
            ++(card.fresh ? left.fresh : left.due);
    return left;
}
