#pragma once
// The book's colour conventions: a white button is enabled and a grey one disabled; a found
// creature's slices are white (their own colours), the others black (a silhouette).
#include "platform/core/Math.h"

namespace BookTints {

inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kGrey{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
inline const engine::Color kBlack{0, 0, 0, 1};

inline bool IsWhite(const engine::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }

}  // namespace BookTints
