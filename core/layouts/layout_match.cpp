#include "core/layouts/layout_match.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "base/text.h"

namespace layouts {

namespace {

bool SameWindowKind(const SavedWindow& saved, const Candidate& candidate) {
  return text::SameIgnoringCase(saved.program, candidate.program) &&
         text::SameIgnoringCase(saved.windowClass, candidate.windowClass);
}

// The candidates' order for the matching: by title, then by place, so that
// the system's order of listing them does not count.
std::vector<std::size_t> CandidateOrder(std::span<const Candidate> all) {
  std::vector<std::size_t> order(all.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The index last: a whole order, which needs no stable sort.
  const auto key = [&](const std::size_t& i) {
    const Candidate& c = all[i];
    return std::tie(c.title, c.rect.Left, c.rect.Top, c.rect.Right,
                    c.rect.Bottom, i);
  };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

}  // namespace

std::size_t TitleDistance(std::u16string_view a, std::u16string_view b) {
  a = a.substr(0, std::min(a.size(), kMaxComparedTitle));
  b = b.substr(0, std::min(b.size(), kMaxComparedTitle));
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                         diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<WindowMatch> MatchLayout(std::span<const SavedWindow> saved,
                                     std::span<const Candidate> candidates) {
  std::vector<WindowMatch> matches(saved.size());
  const std::vector<std::size_t> order = CandidateOrder(candidates);
  std::vector<bool> taken(candidates.size(), false);

  // The same title first, in the saved order against the candidates'.
  for (std::size_t s = 0; s < saved.size(); ++s)
    for (const std::size_t c : order)
      if (!taken[c] && SameWindowKind(saved[s], candidates[c]) &&
          saved[s].title == candidates[c].title) {
        taken[c] = true;
        matches[s] = {c, true, {}};
        break;
      }

  // Then the closest pair of all that are left, again and again.
  struct Pair {
    std::size_t distance;
    std::size_t savedIndex;
    std::size_t rank;  // in `order`
  };
  std::vector<Pair> pairs;
  for (std::size_t s = 0; s < saved.size(); ++s) {
    if (matches[s].candidate) continue;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
      const std::size_t c = order[rank];
      if (!taken[c] && SameWindowKind(saved[s], candidates[c]))
        pairs.push_back(
            {TitleDistance(saved[s].title, candidates[c].title), s, rank});
    }
  }
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    return std::tie(a.distance, a.savedIndex, a.rank) <
           std::tie(b.distance, b.savedIndex, b.rank);
  });
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& pair = pairs[i];
    WindowMatch& match = matches[pair.savedIndex];
    const std::size_t c = order[pair.rank];
    if (match.candidate || taken[c]) continue;
    taken[c] = true;
    match.candidate = c;
    // Its equals come right after it in the sorted pairs.
    for (std::size_t j = i + 1;
         j < pairs.size() && pairs[j].savedIndex == pair.savedIndex &&
         pairs[j].distance == pair.distance;
         ++j)
      if (!taken[order[pairs[j].rank]])
        match.tiedWith.push_back(order[pairs[j].rank]);
  }
  return matches;
}

}  // namespace layouts
