#pragma once
// The host's command history, copied through the clipboard, and the replies
// picked out of it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hostlink/host_link.h"

// Has the host copy its whole history to the clipboard and splits it at LF
// into lines; returns their number, at least 1. A host slower than the usual
// pause is waited for, up to two seconds; its emptying of the clipboard, which
// asks the owner (often the tool, since it put the user's formats back), is
// answered during that wait. Every format the clipboard held before the
// capture is put back once the host wrote, also when reading the history fails
// (the failure is passed on after that); when the host wrote nothing, the
// history reads as one empty line and the clipboard is left alone.
std::size_t CaptureHostHistory(HostLink& host, std::vector<std::u16string>& lines);

// The last history line that is not empty, the capture's own echo, the bare
// idle prompt, an autosave notice or an error line, trimmed; empty when none.
std::u16string LastHostReply(HostLink& host);

// Once the host is idle: the reply lines between the latest line beginning
// with echoPrefix and the capture's echo, joined without CR and trimmed; a
// reply the host wrapped over several lines so reads as one text. Empty when
// the host does not go idle or there is no such reply.
std::u16string ReplyAfterEcho(HostLink& host, std::u16string_view echoPrefix);
