#pragma once
// Waits, processing events, for the browser's priming navigation: until page_ready is
// set or two seconds have passed.
void wait_until_page_ready();
