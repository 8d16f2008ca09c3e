#pragma once
// Typing into the host's command line and bringing the host forward. Typing
// does not wait for the host to act on what it receives.

#include <string_view>

#include "hostlink/host_link.h"

// Sends every UTF-16 unit of text, in order, as one character message to the
// host's command-line box, or to its prompt line when the main window has no
// command-line box. False when neither exists and nothing was sent; true for
// an empty text when a box exists.
bool SendToHost(HostLink& host, std::u16string_view text);

// Finds the host's main window, restores it when minimised and brings it to
// the foreground; false when there is no host.
bool ActivateHost(HostLink& host);

// Brings the first top-level window of the host's application frame class to
// the foreground when it has a document-area child; nothing otherwise. Used
// once per glyph while a host-mode run draws.
void BringHostFrameForward(Desktop& desktop);
