#pragma once
// Reading one of the host's system variables.

#include <string>
#include <string_view>

#include "hostlink/host_link.h"

// The variable's current value as the host prints it; empty when no value was
// found. Works only after a search found the host: it does not search itself.
// A question the host asks is answered with ESC.
std::u16string QueryHostVariable(HostLink& host, std::u16string_view name);
