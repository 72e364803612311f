// The variant browser's grid tables: for n shown variants, the first entry
// whose up-to value is at least n gives the columns and rows.
#include "HDRAlgorithmBrowser.h"

#include <iterator>

namespace {
// One table row: counts up to upTo use columns by rows cells; in both tables columns times rows is
// at least upTo.
struct SBrowserGridStep
{
    int upTo, columns, rows;
};

// Ascending, so the first match is the smallest grid: 7 variants fall to {8, 4, 2}, four columns
// by two rows, and 9 to {12, 4, 3}.
constexpr SBrowserGridStep kBrowserLandscapeGrid[] = {
    {1, 1, 1},      {2, 2, 1},      {4, 2, 2},      {6, 3, 2},      {8, 4, 2},      {12, 4, 3},     {15, 5, 3},
    {18, 6, 3},     {20, 5, 4},     {24, 6, 4},     {30, 6, 5},     {35, 7, 5},     {40, 8, 5},     {45, 9, 5},
    {48, 8, 6},     {54, 9, 6},     {60, 10, 6},    {66, 11, 6},    {72, 12, 6},    {84, 12, 7},    {98, 14, 7},
    {105, 15, 7},   {120, 15, 8},   {128, 16, 8},   {136, 17, 8},   {144, 18, 8},   {162, 18, 9},   {171, 19, 9},
    {180, 20, 9},   {210, 21, 10},  {220, 22, 10},  {242, 22, 11},  {253, 23, 11},  {300, 25, 12},  {312, 26, 12},
    {338, 26, 13},  {351, 27, 13},  {378, 27, 14},  {392, 28, 14},  {450, 30, 15},  {512, 32, 16},
};

// Tall images get more columns and fewer rows; 9 variants here give five columns by two rows.
constexpr SBrowserGridStep kBrowserPortraitGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},   {60, 15, 4},   {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8},  {270, 30, 9},  {315, 35, 9},  {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {512, 42, 13},
};

template <size_t N>
QSize BrowserGridFrom(const SBrowserGridStep (&table)[N], int shownCount)
{
    // Linear scan; zero or negative counts take the first row, 1 by 1.
    for (const SBrowserGridStep& step : table)
        if (step.upTo >= shownCount)
            return QSize(step.columns, step.rows);
    // Counts above 512 keep the largest grid.
    const SBrowserGridStep& last = table[std::size(table) - 1];
    return QSize(last.columns, last.rows);
}
} // namespace

QSize HDRAlgorithmBrowserGrid(int shownCount, bool landscape)
{
    return landscape ? BrowserGridFrom(kBrowserLandscapeGrid, shownCount)
                     : BrowserGridFrom(kBrowserPortraitGrid, shownCount);
}
