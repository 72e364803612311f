#pragma once
// What the texture picture generator's drawing routines share: the picture
// (16-bit RGB, rows from the top), seeded hashes, tileable value noise and
// cellular noise, and small shaping helpers. Every picture is a pure function
// of its size, variant and seed, so two runs give the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

struct TexImage
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> rgb; // width x height x 3

    TexImage() = default;
    TexImage(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0) {}

    uint16_t* at(int x, int y) { return rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
    const uint16_t* at(int x, int y) const { return rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
    // Channels on 0..1, clamped.
    void set(int x, int y, float r, float g, float b);
    void setGrey(int x, int y, float v) { set(x, y, v, v, v); }
};

namespace texgen {

constexpr float PI = 3.14159265358979f;

inline uint32_t hash(uint32_t a, uint32_t b = 0, uint32_t c = 0)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// On [0, 1).
inline float rnd(uint32_t a, uint32_t b = 0, uint32_t c = 0) { return float(hash(a, b, c) >> 8) * (1.0f / 16777216.0f); }

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float smooth(float e0, float e1, float v)
{
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline int wrap(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// Value noise on a lattice of cx x cy cells that repeats over the unit
// square: (u, v) on 0..1, the result on 0..1.
float tileNoise(float u, float v, int cx, int cy, uint32_t seed);
// Octaves of tileNoise from cells x cells upward, on 0..1.
float tileFbm(float u, float v, int cells, int octaves, uint32_t seed);
// Cellular noise repeating over the unit square with cells x cells points:
// the nearest and second-nearest distances in cell units, and the nearest point's id.
struct Cellular
{
    float f1, f2;
    uint32_t id;
};
Cellular tileCells(float u, float v, int cells, uint32_t seed);

// Hue 0..1, saturation and value 0..1 to RGB.
std::array<float, 3> hsv(float h, float s, float v);

// The stable seed of a file name (FNV-1a).
uint32_t seedOf(const char* text);

// Central-difference slopes of a height field that wraps at its edges,
// written as a normal map: red the horizontal, blue the vertical slope around
// 0.5, green the shade (the height itself).
void heightToNormalMap(const std::vector<float>& height, TexImage& out, float strength);

// Light-on-black pictures: fades to black within a few texels of each corner.
void blackCorners(TexImage& img);

} // namespace texgen
