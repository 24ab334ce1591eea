// blockindex.h -- blocks sorted into columns by their horizontal reach, to find those an object may touch.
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

// Brought up to date with the block list at the start of the collision passes, while no block
// moves. It only ever answers with too many blocks, never too few: every block whose box could
// share a point with the span asked about, or whose edges a line could cross, is in the answer,
// in list order.
class blockIndex {
 public:
  // Re-files the blocks that moved, changed size or changed places in the list since last time,
  // and notes in the same walk which blocks were updated at the level's tick.
  void refresh(const std::vector<block*>& blocks, int32_t tick);
  // Indices of the blocks whose lastUpdateTick was the tick at the latest refresh, ascending.
  const std::vector<uint32_t>& active() const { return activeBlocks; }
  // Indices into the block list, ascending; valid until the next query.
  const std::vector<uint32_t>& near(float left, float right);
  // Indices, ascending, of the blocks the line does not clear at every corner (lineMissesBox);
  // valid until the next query.
  const std::vector<uint32_t>& notClearedBy(const lineThrough& line);

 private:
  // The corners of a column's blocks, for passing over a whole column at once.
  struct columnBounds {
    blockEdges box;
    bool stale;  // to be gathered again before it is used
    bool known;  // every corner in it is a finite number
  };

  void rebuild(const std::vector<block*>& blocks);
  void file(uint32_t i, const block* b);
  void unfile(uint32_t i);
  void markStale(uint32_t i);
  void gatherBounds(int32_t c);
  bool takeOnce(uint32_t i);
  void startQuery();
  int32_t columnOf(float x) const;

  float originX = 0;
  float columnWidth = 1;
  std::vector<std::vector<uint32_t>> columns;  // each ascending
  std::vector<columnBounds> bounds;            // one per column
  std::vector<uint32_t> everywhere;            // blocks with no finite reach: always answered
  // Per block, what it was filed under.
  struct filing {
    const block* b;
    float x, width, y, height;
  };
  static filing filingOf(const block* b);
  static blockEdges edgesOf(const filing& f) { return ::edgesOf(f.x, f.y, f.width, f.height); }
  std::vector<filing> filed;
  std::vector<int32_t> firstColumn, lastColumn;  // last < first: in no column
  std::vector<uint32_t> changed;
  std::vector<uint32_t> seen;  // per block, the query that last took it
  uint32_t query = 0;
  std::vector<uint32_t> answer;
  std::vector<uint32_t> activeBlocks;
};
