// Feeds arbitrary text (UTF-8, invalid sequences read as U+FFFD) to the host
// reply readers: as a printed entity list and a point, and as the history and
// the prompt of a simulated host, read the way the commands read them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields/utf16.h"
#include "hostlink/host_history.h"
#include "hostlink/host_text.h"
#include "hostlink/host_variable.h"
#include "hostlink/host_windows.h"
#include "hostlink/reply_parse.h"
#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

namespace {

// The group codes the commands read from entity lists, and neighbours.
constexpr int kGroupCodes[] = {-1, 0, 1, 3, 7, 10, 40, 41, 51, 71};

void ReadEntityList(std::u16string_view text) {
  DrawingPoint point;
  ParsePointText(text, point);
  for (const int code : kGroupCodes) ParsePointText(GroupValue(code, text), point);
  TextBetween(u"=", u"(", text);
}

void ReadFromHost(std::u16string_view text) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop);
  SplitText(u"\n", text, ijcad.history);
  ijcad.commands[u"CLAYER"] = [&] { ijcad.SetPrompt(std::u16string(text)); };
  HostLink host{desktop};
  FindHostWindow(host);
  LastHostReply(host);
  ReadEntityList(ReplyAfterEcho(host, u"コマンド: (entget "));
  QueryHostVariable(host, u"ACADVER");
  QueryHostVariable(host, u"CLAYER");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = Utf8ToUtf16({reinterpret_cast<const char*>(data), size});
  ReadEntityList(text);
  ReadFromHost(text);
  return 0;
}
