#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// The arithmetic of the handheld families' reflectance spots, each an (L*, a*, b*) triple.
class SpotStatistics
{
public:
    using SpotList = std::vector<std::vector<float>>;

    // The mean of each of the three components over the spots; zeros for no spots.
    static std::vector<double> Mean(const SpotList& spots)
    {
        std::vector<double> mean(3, 0.0);
        if (spots.empty())
            return mean;
        for (std::size_t k = 0; k < 3; ++k) {
            for (const std::vector<float>& spot : spots)
                mean[k] += double(spot[k]);
            mean[k] /= double(spots.size());
        }
        return mean;
    }

    // The colour difference (CIE 1976) of two triples.
    template <typename A, typename B> static double Delta(const A& a, const B& b)
    {
        double sum = 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
            const double d = double(a[k]) - double(b[k]);
            sum += d * d;
        }
        return std::sqrt(sum);
    }
};
