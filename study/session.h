#pragma once
// One sitting of study mode. The deck's cards come in order and each is rated as it comes;
// a card rated "Again" comes back five cards later (last, when fewer are left). The student
// may go back and rate an earlier card anew: a card's state is always its state when the
// session began with each of its ratings in this session applied in turn, so a new rating
// replaces the old one rather than adding to it.
#include "study/deck.h"
#include "study/schedule.h"
#include <QList>
#include <optional>

inline constexpr int cards_before_again = 5;

struct session_card {
    int question = 0;
    bool fresh = false; // new when the session began (a card brought back by Again is not)
    std::optional<rating> given;
    QDate rated_on;
    int id = 0;
    int brought_back_by = 0; // the id of the card whose Again brought this one back
};

struct study_session {
    QList<session_card> cards;
    int position = 0;       // the card on show; cards.size() once every card is rated
    card_schedule at_start; // the session's rated cards as they were when it began
    int next_id = 1;
};

study_session begin_session(const study_deck &deck, const card_schedule &schedule);

// Rates the card on show, sets its state in the schedule and moves on to the next card.
void rate_card(study_session &session, card_schedule &schedule, rating given, QDate today);
// Back to the card before the one on show, if there is one.
void go_back(study_session &session);

// The card on show, or none when the session has gone past its last card.
const session_card *card_on_show(const study_session &session);

// The cards still to be rated: those due (rated before the session, or brought back) and
// the new ones.
struct cards_left {
    int due = 0;
    int fresh = 0;
};
cards_left count_cards_left(const study_session &session);
