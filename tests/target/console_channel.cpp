/*
 * Gathers bytes from standard input into lines and sends one reply for each, in order, before it
 * reads on. An unfinished line waits in `pending`, since reads need not end where lines do.
 */
#include "console_channel.h"

#include <windows.h>

namespace bench {

namespace {

void WriteAll(HANDLE out, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    // A write may take only part of the text, so the loop goes on from the first unsent byte; on
    // failure the rest is dropped.
    if (!WriteFile(out, text.data() + done,
                   static_cast<DWORD>(text.size() - done), &written, nullptr) ||
        written == 0) {
      return;
    }
    done += written;
  }
}

}  // namespace

void ServeCommandLines(
    const std::function<std::string(const std::string&)>& answer) {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  std::string pending;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    pending.append(buffer, got);
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      WriteAll(out, answer(line) + "\n");
    }
  }
}

}  // namespace bench
