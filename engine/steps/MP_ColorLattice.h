#pragma once
// The three-dimensional colour lattice of the colour kernels: N x N x N nodes
// of three floats (red, green, blue output, 0..1); node (r, g, b) sits at index
// (b * N + g) * N + r and stands for the input colour (r, g, b) / (N - 1).

#include <cstdint>

constexpr int MP_LATTICE_SIZE = 17;

// Fills lattice with the identity of size N (every node holds its own colour).
void MP_calcIdentityLattice(int n, float* lattice);

// Applies the lattice to an RGB48 image in place: trilinear interpolation of
// the eight surrounding nodes, then blend mode blendMode (above 0) with the
// pixel as base, then a clamp to 0..1 and the truncating store.
int MP_calcLUTtoImage(int width, int height, int n, const float* lattice, int blendMode, uint16_t* image);

// The adjustments of MP_calcLUTtoLUTCalc; 0.5 is neutral for the first group,
// 0 for the protections.
struct MP_LatticeAdjustments
{
    float strength = 1.0f;
    float brightness = 0.5f;
    float contrast = 0.5f;
    float saturation = 0.5f;
    float shadows = 0.5f;
    float highlights = 0.5f;
    float redBalance = 0.5f;
    float greenBalance = 0.5f;
    float blueBalance = 0.5f;
    float valueProtection = 0.0f;
    float darknessProtection = 0.0f;
    float saturationProtection = 0.0f;
    float skinProtection = 0.0f;
    float skyProtection = 0.0f;
};

// Computes the destination lattice from the source lattice with the colour
// adjustments (the lattices must not overlap).
int MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, float strength, float brightness,
                        float contrast, float saturation, float shadows, float highlights, float redBalance,
                        float greenBalance, float blueBalance, float valueProtection, float darknessProtection,
                        float saturationProtection, float skinProtection, float skyProtection);
int MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, const MP_LatticeAdjustments& adjust);
