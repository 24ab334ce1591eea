// blockindex.cpp -- blocks sorted into columns by their horizontal reach.
#include "level/blockindex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "objects/block.h"

namespace {

constexpr float minColumnWidth = 64.0f;
constexpr int32_t maxColumns = 4096;
// More changed blocks than this and filing them all anew is quicker.
constexpr size_t maxChanges = 64;

// Widens a span past any rounding the overlap tests make on boxes' edges.
float margin(float a, float b) { return 1.0f + 1e-5f * (std::fabs(a) + std::fabs(b)); }

struct Reach {
  float left, right;
};

Reach reachOf(float x, float width) {
  const float half = 0.5f * std::fabs(width);
  const float pad = margin(x, half);
  return {x - half - pad, x + half + pad};
}

bool finite(Reach r) { return std::isfinite(r.left) && std::isfinite(r.right); }

void eraseSorted(std::vector<uint32_t>& list, uint32_t value) {
  const auto at = std::lower_bound(list.begin(), list.end(), value);
  if (at != list.end() && *at == value) list.erase(at);
}

void insertSorted(std::vector<uint32_t>& list, uint32_t value) {
  list.insert(std::lower_bound(list.begin(), list.end(), value), value);
}

// Compared as bits, so that a value that is not a number still counts as unchanged.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

}  // namespace

blockEdges edgesOf(const block* b) { return edgesOf(b->x, b->y, b->width, b->height); }

// A reach beyond the grid's ends falls into its end columns, so it is still found there.
int32_t blockIndex::columnOf(float x) const {
  const float c = std::floor((x - originX) / columnWidth);
  const int32_t count = static_cast<int32_t>(columns.size());
  if (!(c >= 0.0f)) return 0;
  if (c >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int32_t>(c);
}

blockIndex::filing blockIndex::filingOf(const block* b) {
  return {b, b->x, b->width, b->y, b->height};
}

void blockIndex::file(uint32_t i, const block* b) {
  filed[i] = filingOf(b);
  const Reach r = reachOf(b->x, b->width);
  if (!finite(r)) {
    firstColumn[i] = 1;
    lastColumn[i] = 0;
    insertSorted(everywhere, i);
    return;
  }
  firstColumn[i] = columnOf(r.left);
  lastColumn[i] = columnOf(r.right);
  for (int32_t c = firstColumn[i]; c <= lastColumn[i]; ++c) insertSorted(columns[c], i);
  markStale(i);
}

void blockIndex::unfile(uint32_t i) {
  markStale(i);
  if (lastColumn[i] < firstColumn[i]) eraseSorted(everywhere, i);
  for (int32_t c = firstColumn[i]; c <= lastColumn[i]; ++c) eraseSorted(columns[c], i);
}

void blockIndex::markStale(uint32_t i) {
  for (int32_t c = firstColumn[i]; c <= lastColumn[i]; ++c) bounds[c].stale = true;
}

// The least and greatest edges of the column's blocks, as the sweep computes them.
void blockIndex::gatherBounds(int32_t c) {
  columnBounds& b = bounds[c];
  b.stale = false;
  b.known = true;
  b.box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (uint32_t i : columns[c]) {
    const blockEdges e = edgesOf(filed[i]);
    for (float v : {e.left, e.top, e.right, e.bottom}) b.known = b.known && std::isfinite(v);
    b.box.left = std::min({b.box.left, e.left, e.right});
    b.box.right = std::max({b.box.right, e.left, e.right});
    b.box.top = std::min({b.box.top, e.top, e.bottom});
    b.box.bottom = std::max({b.box.bottom, e.top, e.bottom});
  }
}

void blockIndex::rebuild(const std::vector<block*>& blocks) {
  const size_t n = blocks.size();
  float lo = INFINITY, hi = -INFINITY;
  for (const block* b : blocks) {
    const Reach r = reachOf(b->x, b->width);
    if (!finite(r)) continue;
    lo = std::min(lo, r.left);
    hi = std::max(hi, r.right);
  }
  originX = lo <= hi ? lo : 0.0f;
  const float span = lo <= hi ? hi - lo : 0.0f;
  int32_t count = 1;
  if (std::isfinite(span)) {
    columnWidth = std::max(minColumnWidth, span / static_cast<float>(maxColumns));
    count = std::min(maxColumns, static_cast<int32_t>(span / columnWidth) + 1);
  } else {
    columnWidth = std::numeric_limits<float>::max();  // blocks at both ends of the float range
  }
  columns.resize(count);
  for (std::vector<uint32_t>& column : columns) column.clear();
  bounds.assign(count, columnBounds{{0, 0, 0, 0}, true, false});
  everywhere.clear();
  filed.resize(n);
  firstColumn.resize(n);
  lastColumn.resize(n);
  // In list order, so every insertion lands at the end of its column.
  for (uint32_t i = 0; i < n; ++i) file(i, blocks[i]);
  seen.assign(n, 0);
  query = 0;
}

void blockIndex::refresh(const std::vector<block*>& blocks, int32_t tick) {
  bool refileAll = blocks.size() != filed.size() || columns.empty();
  changed.clear();
  activeBlocks.clear();
  for (uint32_t i = 0; i < blocks.size(); ++i) {
    const block* b = blocks[i];
    if (b->lastUpdateTick == tick) activeBlocks.push_back(i);
    if (refileAll) continue;
    const filing now = filingOf(b);
    filing& was = filed[i];
    if (now.b != was.b || !sameBits(now.x, was.x) || !sameBits(now.width, was.width)) {
      changed.push_back(i);
      refileAll = changed.size() > maxChanges;
    } else if (!sameBits(now.y, was.y) || !sameBits(now.height, was.height)) {
      // Up or down, or taller: the same columns, only their corners change.
      was = now;
      markStale(i);
    }
  }
  if (refileAll) {
    rebuild(blocks);
    return;
  }
  for (uint32_t i : changed) {
    unfile(i);
    file(i, blocks[i]);
  }
}

void blockIndex::startQuery() {
  answer.clear();
  if (++query == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    query = 1;
  }
}

// False for a block already in this query's answer.
bool blockIndex::takeOnce(uint32_t i) {
  if (seen[i] == query) return false;
  seen[i] = query;
  return true;
}

const std::vector<uint32_t>& blockIndex::near(float left, float right) {
  answer.clear();
  const uint32_t n = static_cast<uint32_t>(filed.size());
  if (!(left <= right)) {  // not a number, or given the wrong way round: take every block
    for (uint32_t i = 0; i < n; ++i) answer.push_back(i);
    return answer;
  }
  startQuery();
  const float pad = margin(left, right);
  for (int32_t c = columnOf(left - pad), last = columnOf(right + pad); c <= last; ++c) {
    for (uint32_t i : columns[c]) {
      if (takeOnce(i)) answer.push_back(i);
    }
  }
  answer.insert(answer.end(), everywhere.begin(), everywhere.end());
  std::sort(answer.begin(), answer.end());
  return answer;
}

const std::vector<uint32_t>& blockIndex::notClearedBy(const lineThrough& line) {
  startQuery();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].empty()) continue;
    if (bounds[c].stale) gatherBounds(static_cast<int32_t>(c));
    const blockEdges& box = bounds[c].box;
    if (bounds[c].known && lineMissesBox(line, box.left, box.top, box.right, box.bottom)) continue;
    for (uint32_t i : columns[c]) {
      if (!takeOnce(i)) continue;
      const blockEdges e = edgesOf(filed[i]);
      if (!lineMissesBox(line, e.left, e.top, e.right, e.bottom)) answer.push_back(i);
    }
  }
  answer.insert(answer.end(), everywhere.begin(), everywhere.end());
  std::sort(answer.begin(), answer.end());
  return answer;
}
