#pragma once
// The flash-card presenter, registered under its name.
void register_flashcards_windows();
