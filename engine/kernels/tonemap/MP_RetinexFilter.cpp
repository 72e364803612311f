// The recursive Gaussian of the retinex kernels: coefficients per scale, the
// scale table and the forward/backward line filter.
#include "MP_RetinexFilter.h"
#include "MP_ToneMapping.h"

#include <algorithm>
#include <cmath>

// Sets up the recursive Gaussian for the retinex blur. MP_calcGaussCoefs maps sigma to a q value
// and to third-order recursive coefficients; B = 1 - (b1 + b2 + b3) / b0 makes the filter keep a
// flat signal unchanged. MP_calcRetinexScales spaces the sigmas quadratically, and the strided
// form runs the line filter on a single line.
MP_GaussCoefs MP_calcGaussCoefs(double sigma)
{
    double q;
    if (sigma >= 2.5)
        q = 0.98711 * sigma - 0.9633;
    else if (sigma >= 0.5)
        q = 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
    else
        q = 0.1147705;
    const double q2 = q * q;
    const double q3 = q2 * q;
    MP_GaussCoefs c;
    c.b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    c.b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
    c.b2 = -(1.4281 * q2 + 1.26661 * q3);
    c.b3 = 0.422205 * q3;
    c.B = 1.0 - (c.b1 + c.b2 + c.b3) / c.b0;
    return c;
}

int MP_calcRetinexScales(int width, int height, int n, float* sigmas)
{
    n = std::clamp(n, 1, 5);
    // For 1000 x 800 and three scales, s = 50, so the sigmas are 2, 8.25 and 27.
    const int s = std::clamp(std::max(width, height) / 20, 20, 250);
    for (int j = 0; j < n; ++j) {
        const float f = float(j) / float(std::max(1, n - 1));
        sigmas[j] = 2.0f + (float(s) / 2.0f) * f * f;
    }
    return n;
}

void MP_RecursiveGaussLineStrided(float* line, int m, ptrdiff_t stride, const MP_GaussCoefs& c, double* w1,
                                  double* w2)
{
    mp_tonemap::recursiveGaussLines<1>(line, m, stride, 0, 1, c, w1, w2);
}
