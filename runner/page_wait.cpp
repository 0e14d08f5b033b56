/*
 * Blocks, while processing events, until the priming page reports ready or the wait times out.
 */
#include "runner/page_wait.h"
#include "banks/records.h"
#include "platform/event_wait.h"

void wait_until_page_ready()
{
    wait_until([] { return app_state.page_ready != 0; }, 2000);
}
