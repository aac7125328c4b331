// A year of writing as an SVG picture: a grid of squares, a week a column,
// each day coloured by the level of its words, with a title that names the
// day, its entries and its words (what a browser shows on hovering).
#pragma once

#include <string>

#include "diary/stats/DayIndex.h"

// `firstWeekday`: 0 Monday .. 6 Sunday.
std::string HeatMapSvg(const DayIndex& index, int year, int firstWeekday);
