/*
 * Keeps a list of events per window, with one lock held through each method. A window's entry in
 * the map is what marks it as tracked, so Take empties the list but leaves the entry.
 */
#include "event_log.h"

#include <utility>

namespace bench {

void EventLog::Track(HWND window) {
  Held held(section_);
  events_[window];
}

void EventLog::Forget(HWND window) {
  Held held(section_);
  events_.erase(window);
}

void EventLog::Record(HWND window, std::string event) {
  Held held(section_);
  const auto found = events_.find(window);
  if (found != events_.end()) found->second.push_back(std::move(event));
}

bool EventLog::Take(HWND window, std::vector<std::string>& events) {
  Held held(section_);
  const auto found = events_.find(window);
  if (found == events_.end()) return false;
  events = std::move(found->second);
  found->second.clear();
  return true;
}

}  // namespace bench
