// blockindex.cpp -- blocks filed in a grid of cells by the spans they cover.
#include "level/blockindex.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "objects/block.h"

namespace {

// Starting side of a cell; rebuild doubles it until the whole grid has no more than maxCells
// cells.
constexpr float minCellSize = 128.0f;
constexpr double maxCells = 65536.0;
// The sweep first passes over squares of this many cells a side.
constexpr int32_t regionSide = 8;
// A block reaching over more cells than this is answered everywhere instead.
constexpr int32_t maxCellsPerBlock = 64;
// More changed blocks than this and filing them all anew is quicker.
size_t maxChanges(size_t blocks) { return std::max<size_t>(64, blocks / 16); }

// The stretch of one axis a block covers, widened by the slack.
struct paddedSpan {
  float low, high;
};

// The size's sign is dropped, so centre 100 with size -40 covers 80 to 120 before the slack is
// added, just as size 40 does.
paddedSpan paddedSpanOf(float centre, float size) {
  const float half = 0.5f * std::fabs(size);
  const float pad = roundingSlack(centre, half);
  return {centre - half - pad, centre + half + pad};
}

// An overflow or a value that is not a number in the position or size shows up here, and such a
// block cannot be given cells.
bool finite(paddedSpan r) { return std::isfinite(r.low) && std::isfinite(r.high); }

// The last entry fills the hole, so the order is lost: taking 4 from {4, 7, 9} leaves {9, 7}. Cell
// lists can bear that because finishQuery sorts the answer.
void eraseOne(std::vector<uint32_t>& list, uint32_t value) {
  const auto at = std::find(list.begin(), list.end(), value);
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();
}

// The list must be in ascending order, as insertSorted keeps it; a value not in it changes
// nothing.
void eraseSorted(std::vector<uint32_t>& list, uint32_t value) {
  const auto at = std::lower_bound(list.begin(), list.end(), value);
  if (at != list.end() && *at == value) list.erase(at);
}

void insertSorted(std::vector<uint32_t>& list, uint32_t value) {
  list.insert(std::lower_bound(list.begin(), list.end(), value), value);
}

// Compared as bits, so that a value that is not a number still counts as unchanged.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

// An inside-out box, so that the first corners taken replace all four sides.
constexpr blockEdges noCorners = {INFINITY, INFINITY, -INFINITY, -INFINITY};

// Both edges of a pair are tried for each side, as they may come in either order. An edge that is
// not a number drops out of these comparisons unnoticed, which is why the bounds carry a separate
// known flag.
void takeCorners(blockEdges& box, const blockEdges& e) {
  box.left = std::min({box.left, e.left, e.right});
  box.right = std::max({box.right, e.left, e.right});
  box.top = std::min({box.top, e.top, e.bottom});
  box.bottom = std::max({box.bottom, e.top, e.bottom});
}

// A cell's or a region's bounds as they stand, gathered again from nothing by gather when stale.
template <class Bounds, class Gather>
const Bounds& refreshed(Bounds& b, Gather gather) {
  if (b.stale) {
    // The flags are set before gather runs, since gather may only lower known from true to false.
    b = {noCorners, false, true};
    gather(b);
  }
  return b;
}

bool missedBy(const lineThrough& line, const blockEdges& e) {
  return lineMissesBox(line, e.left, e.top, e.right, e.bottom);
}

}  // namespace

blockEdges edgesOf(const block* b) { return edgesOf(b->x, b->y, b->width, b->height); }

namespace {

// The cell along one axis; truncation is the floor here, as the negative fall into the first.
// A span beyond the grid's ends falls into its end cells, so it is still found there.
int32_t cellAlong(float v, float origin, float perCell, int32_t count) {
  // The test is written negated so that a value that is not a number also lands in cell 0, and the
  // upper end is tested before the cast, which could not hold a huge value. With origin 0 and 128
  // to a cell, 300 gives 2.34 and so cell 2.
  const float c = (v - origin) * perCell;
  if (!(c >= 1.0f)) return 0;
  if (c >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int32_t>(c);
}

}  // namespace

int32_t blockIndex::columnOf(float x) const { return cellAlong(x, originX, perCell, columnCount); }
int32_t blockIndex::rowOf(float y) const { return cellAlong(y, originY, perCell, rowCount); }

// Both ends are included: a rectangle within one cell has the same first and last column and row.
blockIndex::cellRange blockIndex::rangeOf(float left, float top, float right, float bottom) const {
  return {columnOf(left), rowOf(top), columnOf(right), rowOf(bottom)};
}

// A copy of the values, not just the pointer: refresh and refile find changes by comparing against
// it, and the queries answer from it until the block is filed again.
blockIndex::filing blockIndex::filingOf(const block* b) {
  return {b, b->x, b->width, b->y, b->height, b->moving};
}

// Block i must not be filed at this point, or it would be listed twice. It goes either into every
// cell its padded spans reach or into everywhere, never both, and ranges[i] records which for
// unfile.
void blockIndex::file(uint32_t i, const block* b) {
  filed[i] = filingOf(b);
  if (b->moving) insertSorted(movingBlocks, i);
  const paddedSpan across = paddedSpanOf(b->x, b->width), down = paddedSpanOf(b->y, b->height);
  cellRange& range = ranges[i];
  // First past last means no cells; it stays so when a span is not finite or the block reaches too
  // many cells.
  range = {1, 1, 0, 0};
  if (finite(across) && finite(down)) {
    const cellRange r = rangeOf(across.low, down.low, across.high, down.high);
    // Counted in 64 bits, as the grid may be large. A block over 8 by 8 cells makes 64 and is
    // still filed in cells; 9 by 8 makes 72 and goes to everywhere.
    const int64_t count = int64_t{r.lastColumn - r.firstColumn + 1} * (r.lastRow - r.firstRow + 1);
    if (count <= maxCellsPerBlock) range = r;
  }
  if (!range.inCells()) {
    everywhere.push_back(i);
    return;
  }
  for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
    for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
      cells[cellAt(column, row)].push_back(i);
      // Counts filings, not blocks: a block in four cells of a region adds four, and unfile takes
      // the same four away. At 0 the line sweep skips the region.
      regionFill[(row / regionSide) * regionColumns + column / regionSide] += 1;
    }
  }
  markStale(i);
}

// Works from the stored filing and range alone, so it finds the old places even though the block
// itself has since moved or changed size.
void blockIndex::unfile(uint32_t i) {
  if (filed[i].moving) eraseSorted(movingBlocks, i);
  const cellRange& range = ranges[i];
  if (!range.inCells()) {
    eraseOne(everywhere, i);
    return;
  }
  markStale(i);
  for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
    for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
      eraseOne(cells[cellAt(column, row)], i);
      regionFill[(row / regionSide) * regionColumns + column / regionSide] -= 1;
    }
  }
}

// Cells and their regions go stale together, because a region's box is built from its cells'
// boxes. Nothing is computed here; the next line sweep that needs a box gathers it again.
void blockIndex::markStale(uint32_t i) {
  const cellRange& range = ranges[i];
  for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
    for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
      cellBounds[cellAt(column, row)].stale = true;
      regionBounds[(row / regionSide) * regionColumns + column / regionSide].stale = true;
    }
  }
}

void blockIndex::refile(uint32_t i, const block* b) {
  const filing now = filingOf(b);
  filing& was = filed[i];
  if (now.b == was.b && sameBits(now.x, was.x) && sameBits(now.width, was.width) &&
      sameBits(now.y, was.y) && sameBits(now.height, was.height) && now.moving == was.moving) {
    return;
  }
  // Unfiling must come first: file overwrites the filing and range that unfile needs to find the
  // old entries.
  unfile(i);
  file(i, b);
}

// The least and greatest edges of the cell's blocks, as the sweep computes them.
const blockIndex::cornerBounds& blockIndex::boundsOfCell(int32_t c) {
  return refreshed(cellBounds[c], [&](cornerBounds& b) {
    for (uint32_t i : cells[c]) {
      const blockEdges e = edgesOf(filed[i]);
      // One edge that is not finite makes the whole cell's box unknown, and the sweep then tests
      // its blocks one by one instead of skipping them together.
      for (float v : {e.left, e.top, e.right, e.bottom}) b.known = b.known && std::isfinite(v);
      takeCorners(b.box, e);
    }
  });
}

// Visits the region's cells that hold blocks, cut off at the grid's ends. With 5 regions to a row,
// region 7 is column 2, row 1: cell columns 16 to 23, rows 8 to 15. Empty cells must be left out,
// as merging their inside-out box through takeCorners would stretch the region's box without end.
template <class Visit>
void blockIndex::forEachFilledCell(int32_t region, Visit visit) {
  const int32_t firstColumn = (region % regionColumns) * regionSide;
  const int32_t firstRow = (region / regionColumns) * regionSide;
  const int32_t endColumn = std::min(columnCount, firstColumn + regionSide);
  for (int32_t row = firstRow; row < std::min(rowCount, firstRow + regionSide); ++row) {
    for (int32_t column = firstColumn; column < endColumn; ++column) {
      const int32_t c = cellAt(column, row);
      if (!cells[c].empty()) visit(c);
    }
  }
}

const blockIndex::cornerBounds& blockIndex::boundsOfRegion(int32_t r) {
  return refreshed(regionBounds[r], [&](cornerBounds& b) {
    forEachFilledCell(r, [&](int32_t c) {
      const cornerBounds& cell = boundsOfCell(c);
      b.known = b.known && cell.known;
      takeCorners(b.box, cell.box);
    });
  });
}

void blockIndex::rebuild(const std::vector<block*>& blocks) {
  const size_t n = blocks.size();
  float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (const block* b : blocks) {
    const paddedSpan across = paddedSpanOf(b->x, b->width), down = paddedSpanOf(b->y, b->height);
    // Left out of the extent, which it would spoil; file puts such a block in everywhere.
    if (!finite(across) || !finite(down)) continue;
    left = std::min(left, across.low);
    right = std::max(right, across.high);
    top = std::min(top, down.low);
    bottom = std::max(bottom, down.high);
  }
  const bool any = left <= right;
  originX = any ? left : 0.0f;
  originY = any ? top : 0.0f;
  // The difference of two finite ends can still overflow, hence the check on the spans below.
  const float spanX = any ? right - left : 0.0f, spanY = any ? bottom - top : 0.0f;
  columnCount = rowCount = 1;
  if (std::isfinite(spanX) && std::isfinite(spanY)) {
    // The lambda reads size by reference, so each doubling shrinks the counts. A span of 40000
    // both ways gives 313 by 313 cells at 128, which is 97969 and too many; at 256 it gives 157 by
    // 157, or 24649.
    double size = minCellSize;
    auto across = [&](float span) { return std::floor(span / size) + 1.0; };
    while (across(spanX) * across(spanY) > maxCells) size *= 2.0;
    perCell = static_cast<float>(1.0 / size);
    columnCount = static_cast<int32_t>(across(spanX));
    rowCount = static_cast<int32_t>(across(spanY));
  } else {
    perCell = 0.0f;  // blocks at both ends of the float range: one cell
  }
  // Rounded up, so a last, partly filled region covers the remainder: 157 columns make 20 regions.
  regionColumns = (columnCount + regionSide - 1) / regionSide;
  regionRows = (rowCount + regionSide - 1) / regionSide;
  cells.resize(static_cast<size_t>(columnCount) * rowCount);
  for (std::vector<uint32_t>& cell : cells) cell.clear();
  cellBounds.assign(cells.size(), cornerBounds{noCorners, true, false});
  regionBounds.assign(static_cast<size_t>(regionColumns) * regionRows,
                      cornerBounds{noCorners, true, false});
  regionFill.assign(regionBounds.size(), 0);
  everywhere.clear();
  movingBlocks.clear();
  filed.resize(n);
  ranges.resize(n);
  // The grid's measures and all the tables must be set and emptied before this, since file writes
  // into them.
  for (uint32_t i = 0; i < n; ++i) file(i, blocks[i]);
  seen.assign(n, 0);
  query = 0;
}

void blockIndex::refresh(const std::vector<block*>& blocks, int32_t tick) {
  bool refileAll = !files(blocks);
  changed.clear();
  activeBlocks.clear();
  deadSeen = false;
  // For 4000 blocks the limit is 250 changes; up to 1024 blocks it stays at 64.
  const size_t most = maxChanges(blocks.size());
  for (uint32_t i = 0; i < blocks.size(); ++i) {
    const block* b = blocks[i];
    if (b->lastUpdateTick == tick) activeBlocks.push_back(i);
    deadSeen = deadSeen || b->dead;
    // The loop runs on even once a rebuild is certain, because activeBlocks and deadSeen still
    // need every block.
    if (refileAll) continue;
    const filing& was = filed[i];
    if (b != was.b || !sameBits(b->x, was.x) || !sameBits(b->width, was.width) ||
        !sameBits(b->y, was.y) || !sameBits(b->height, was.height) || b->moving != was.moving) {
      changed.push_back(i);
      refileAll = changed.size() > most;
    }
  }
  if (refileAll) {
    rebuild(blocks);
    return;
  }
  for (uint32_t i : changed) refile(i, blocks[i]);
}

// Looks only at the listed blocks, so any other block must be unchanged since it was last filed,
// and the list of blocks must be the one the index holds. The grid keeps its extent: a block that
// has left it falls into the end cells.
void blockIndex::refreshUpdated(const std::vector<block*>& blocks,
                                const std::vector<uint32_t>& updated, int32_t tick) {
  activeBlocks.clear();
  deadSeen = false;
  for (uint32_t i : updated) {
    const block* b = blocks[i];
    if (b->lastUpdateTick == tick) activeBlocks.push_back(i);
    deadSeen = deadSeen || b->dead;
    refile(i, b);
  }
}

void blockIndex::startQuery() {
  answer.clear();
  // Each query has its own stamp, which saves clearing seen every time. When the counter comes
  // round to 0, old stamps could match again, so they are wiped and 0 stays the mark for never
  // taken.
  if (++query == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    query = 1;
  }
}

// Ascending block index, whatever order the cells gave.
void blockIndex::finishQuery() { std::sort(answer.begin(), answer.end()); }

// False for a block already in this query's answer.
bool blockIndex::takeOnce(uint32_t i) {
  if (seen[i] == query) return false;
  seen[i] = query;
  return true;
}

// Every block filed in the cells the rectangle reaches, once, and those answered everywhere;
// a rectangle not given in order, or with an edge that is not a number, takes every block.
void blockIndex::takeFromCells(float left, float top, float right, float bottom) {
  startQuery();
  if (!(left <= right) || !(top <= bottom)) {
    for (uint32_t i = 0; i < filed.size(); ++i) {
      // Stamped here too, or centredNear would add the moving blocks a second time.
      seen[i] = query;
      answer.push_back(i);
    }
    return;
  }
  const float padX = roundingSlack(left, right), padY = roundingSlack(top, bottom);
  const cellRange range = rangeOf(left - padX, top - padY, right + padX, bottom + padY);
  for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
    for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
      for (uint32_t i : cells[cellAt(column, row)]) {
        if (takeOnce(i)) answer.push_back(i);
      }
    }
  }
  for (uint32_t i : everywhere) {
    if (takeOnce(i)) answer.push_back(i);
  }
}

// The cells give candidates, and boxesMayTouch then drops those whose filed box is out of reach.
// The result is the shared answer list, which the next query overwrites.
const std::vector<uint32_t>& blockIndex::near(const boxReach& box) {
  takeFromCells(box.x - box.halfWidth, box.y - box.halfHeight, box.x + box.halfWidth,
                box.y + box.halfHeight);
  answer.erase(std::remove_if(answer.begin(), answer.end(),
                              [&](uint32_t i) {
                                const filing& f = filed[i];
                                return !boxesMayTouch(box, reachOfBox(f.x, f.y, f.width, f.height));
                              }),
               answer.end());
  finishQuery();
  return answer;
}

// Nothing is filtered here: the answer may hold blocks that merely share a cell with the
// rectangle, and it holds every moving block wherever it is.
const std::vector<uint32_t>& blockIndex::centredNear(float left, float top, float right,
                                                     float bottom) {
  takeFromCells(left, top, right, bottom);
  for (uint32_t i : movingBlocks) {
    if (takeOnce(i)) answer.push_back(i);
  }
  finishQuery();
  return answer;
}

// Narrows down from regions to cells to single blocks, so one test can pass over up to 64 cells. A
// box is trusted to rule its blocks out only when it is known.
const std::vector<uint32_t>& blockIndex::notClearedBy(const lineThrough& line) {
  startQuery();
  for (int32_t r = 0; r < static_cast<int32_t>(regionBounds.size()); ++r) {
    if (regionFill[r] == 0) continue;
    const cornerBounds& region = boundsOfRegion(r);
    if (region.known && missedBy(line, region.box)) continue;
    forEachFilledCell(r, [&](int32_t c) {
      const cornerBounds& cell = boundsOfCell(c);
      if (cell.known && missedBy(line, cell.box)) return;
      for (uint32_t i : cells[c]) {
        // The stamp is set before the line test, so a block lying in several cells is tested once,
        // even if the line misses it.
        if (takeOnce(i) && !missedBy(line, edgesOf(filed[i]))) answer.push_back(i);
      }
    });
  }
  // These blocks are in no cell or region box, so each needs its own test.
  for (uint32_t i : everywhere) {
    if (takeOnce(i) && !missedBy(line, edgesOf(filed[i]))) answer.push_back(i);
  }
  finishQuery();
  return answer;
}
