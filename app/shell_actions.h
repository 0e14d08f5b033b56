#pragma once
// The welcome screen's hand-over to the maker's feedback survey.
void submit_feedback();
