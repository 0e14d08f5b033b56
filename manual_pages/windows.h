#pragma once
// The manual-page window, registered under its name. Other windows open a page through
// open_manual_page (manual_pages/manual_links.h).
void register_manual_pages_windows();
