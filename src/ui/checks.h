// Checks on what must never happen. A Debug build stops at once with a message that names what
// went wrong, where a Release build goes on with the quiet reading the calls document (an empty
// text, 0, nothing done), as a person's session should.
#pragma once

#include <string>

namespace ui {

// Writes the message to the error stream and stops the program.
[[noreturn]] void check_failed(const std::string& message);

}  // namespace ui

#ifdef NDEBUG
#define UI_CHECK(condition, message) ((void)0)
#else
// The message is only put together when the condition fails.
#define UI_CHECK(condition, message) ((condition) ? (void)0 : ::ui::check_failed(message))
#endif
