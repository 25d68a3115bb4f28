#pragma once

#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

// The rows a raw burst is written into: count rows of DABLO_RawValues unsigned values, left
// unset until the SDK writes them.
class SaveRawArray
{
public:
    explicit SaveRawArray(unsigned int count);

    // The row pointers, for the SDK.
    std::uint32_t** GetData();
    QVector<QVector<long>> GetAsVector() const;

private:
    std::vector<std::unique_ptr<std::uint32_t[]>> mRows;
    std::vector<std::uint32_t*> mPointers;
};
