// Where a level file's cells lie on the screen: twelve columns of ten rows, each cell ten
// pixels square, from (100, 50). The tile renderer paints there and the editor edits there.
// The pellet every level start puts in the playfield lies there too.
#pragma once

namespace wendle {

inline constexpr int GridColumns = 12;
inline constexpr int GridRows = 10;
inline constexpr int GridCellCount = GridColumns * GridRows;
inline constexpr int GridLeft = 100;
inline constexpr int GridTop = 50;
inline constexpr int CellSize = 10;
inline constexpr float PelletX = 210;
inline constexpr float PelletY = 140;

}  // namespace wendle
