// Fuzz target: any bytes as an install script. Every line's token, words,
// integers, labels, block ends and IF depth are worked out; a fatal message
// is an expected way out, a crash or an overrun is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pc.h"
#include "setup/script.h"
#include "setup/setup_fatal.h"

namespace {

struct Fatal {};

void Throw(int, const char*) { throw Fatal{}; }

template <typename Fn>
void Guarded(Fn fn) {
  try {
    fn();
  } catch (const Fatal&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SETUP_SetFatalEnd(Throw);
  InstallScript script;
  bool loaded = false;
  Guarded([&] {
    SCR_Prepare(&script, std::string_view(reinterpret_cast<const char*>(data), size));
    loaded = true;
  });
  if (!loaded) return 0;
  for (int32_t i = 0; i < script.line_count; ++i) {
    int32_t id = SCR_FindToken(script, i);
    SCR_IfDepth(script, i);
    if (id <= 0) continue;
    Guarded([&] {
      ScriptWords words;
      SCR_SplitWords(script, i, &words);
      for (int w = 0; w < words.count; ++w) Guarded([&] { SCR_ParseInt(words.Word(w), i); });
      if (words.count > 1) SCR_FindLabel(script, words.Word(1));
    });
    if (id >= kTokIfExists && id <= kTokEndif) {
      Guarded([&] { SCR_SkipBlock(script, i, kTokElse); });
      Guarded([&] { SCR_SkipBlock(script, i, kTokEndif); });
    }
  }
  return 0;
}
