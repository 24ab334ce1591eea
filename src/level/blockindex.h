// blockindex.h -- blocks filed in a grid of cells by the spans they cover, to find those an
// object may touch and those a level step updates, without walking every block.
#pragma once

#include <cstdint>
#include <vector>

#include "level/geometry.h"

class block;

// A block's four edges as the thrown-enemy sweep computes them.
struct blockEdges {
  float left, top, right, bottom;
};
inline blockEdges edgesOf(float x, float y, float width, float height) {
  return {x - 0.5f * width, y - 0.5f * height, x + 0.5f * width, y + 0.5f * height};
}
blockEdges edgesOf(const block* b);

// Its queries only ever answer with too many blocks, never too few, in list order: every block
// whose box could share a point with the box asked about, or whose edges a line could cross, or
// whose centre could lie in the rectangle asked about.
class blockIndex {
 public:
  // Walks the whole list: re-files the blocks that moved, changed size or changed places in it
  // since last time, and notes which were updated at the level's tick and whether any is dead.
  void refresh(const std::vector<block*>& blocks, int32_t tick);
  // The same when only the blocks in `updated` (ascending) can have changed since the last
  // refresh, and the list's order has not.
  void refreshUpdated(const std::vector<block*>& blocks, const std::vector<uint32_t>& updated,
                      int32_t tick);
  // Whether the index has filed a list of this length.
  bool files(const std::vector<block*>& blocks) const {
    return !cells.empty() && blocks.size() == filed.size();
  }
  // Indices of the blocks whose lastUpdateTick was the tick at the latest refresh, ascending.
  const std::vector<uint32_t>& active() const { return activeBlocks; }
  // A block seen dead at the latest refresh.
  bool anyDead() const { return deadSeen; }
  // Indices, ascending, of the moving blocks and of those whose centre may lie in the rectangle;
  // valid until the next query.
  const std::vector<uint32_t>& centredNear(float left, float top, float right, float bottom);
  // Indices, ascending, of the blocks whose box may share a point with the box (boxesMayTouch);
  // valid until the next query.
  const std::vector<uint32_t>& near(const boxReach& box);
  // Indices, ascending, of the blocks the line does not clear at every corner (lineMissesBox);
  // valid until the next query.
  const std::vector<uint32_t>& notClearedBy(const lineThrough& line);

 private:
  // The corners of a cell's (or a region's) blocks, for passing over them all at once.
  struct cornerBounds {
    blockEdges box;
    bool stale;  // to be gathered again before it is used
    bool known;  // every corner in it is a finite number
  };
  struct cellRange {
    int32_t firstColumn, firstRow, lastColumn, lastRow;  // lastColumn < firstColumn: in no cell
    bool inCells() const { return firstColumn <= lastColumn; }
  };
  // What a block was filed under.
  struct filing {
    const block* b;
    float x, width, y, height;
    bool moving;
  };
  static filing filingOf(const block* b);
  static blockEdges edgesOf(const filing& f) { return ::edgesOf(f.x, f.y, f.width, f.height); }

  void rebuild(const std::vector<block*>& blocks);
  void refile(uint32_t i, const block* b);
  void file(uint32_t i, const block* b);
  void unfile(uint32_t i);
  void markStale(uint32_t i);
  cellRange rangeOf(float left, float top, float right, float bottom) const;
  int32_t columnOf(float x) const;
  int32_t rowOf(float y) const;
  int32_t cellAt(int32_t column, int32_t row) const { return row * columnCount + column; }
  const cornerBounds& boundsOfCell(int32_t c);
  const cornerBounds& boundsOfRegion(int32_t r);
  // Calls visit with the index of every cell of the region that holds a block, row by row.
  template <class Visit>
  void forEachFilledCell(int32_t region, Visit visit);
  void takeFromCells(float left, float top, float right, float bottom);
  bool takeOnce(uint32_t i);
  void startQuery();
  void finishQuery();

  float originX = 0, originY = 0;
  float perCell = 1;  // cells per unit of length
  int32_t columnCount = 0, rowCount = 0;
  int32_t regionColumns = 0, regionRows = 0;
  std::vector<std::vector<uint32_t>> cells;  // row by row; each in no particular order
  std::vector<cornerBounds> cellBounds;      // one per cell
  std::vector<cornerBounds> regionBounds;    // one per square of cells, for the sweep
  std::vector<uint32_t> regionFill;          // blocks filed in each region's cells
  std::vector<uint32_t> everywhere;          // no finite span, or too great: always answered
  std::vector<uint32_t> movingBlocks;        // ascending
  std::vector<filing> filed;
  std::vector<cellRange> ranges;
  std::vector<uint32_t> changed;
  std::vector<uint32_t> seen;  // per block, the query that last took it
  uint32_t query = 0;
  std::vector<uint32_t> answer;
  std::vector<uint32_t> activeBlocks;
  bool deadSeen = false;
};
