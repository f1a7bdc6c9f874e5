// The menu dispatcher: every window message in menu mode reaches the current page here.
#pragma once

#include <cstdint>

#include "platform/messages.h"
#include "platform/types.h"

// Hands the message to the current page (the first page chain, then the second); ball is the
// ball window, whichever window received the message. The result carries no meaning.
std::intptr_t MenuDispatch(platform::WindowHandle ball, const platform::Message& message);

// One idle step of the menu: animates the high-score page while it is current.
void MenuIdleTick();

// The tick at which MenuIdleTick next has work; far in the future when nothing animates, so
// that the main loop can block on the next message until then.
std::uint32_t MenuNextDueTick();
