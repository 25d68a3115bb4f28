/*
 * Owns the buffers of a raw burst, lends them to the SDK as a table of row pointers and copies
 * them out as signed vectors.
 */
#include "Dablo/SaveRawArray.h"

#include "Sdk/Dablo/DabloSDK.h"

SaveRawArray::SaveRawArray(unsigned int count)
{
    mRows.reserve(count);
    mPointers.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        mRows.emplace_back(new std::uint32_t[DABLO_RawValues]);
        // Points at the heap block and not at the vector's element, so it holds until this object
        // is destroyed.
        mPointers.push_back(mRows.back().get());
    }
}

std::uint32_t** SaveRawArray::GetData()
{
    return mPointers.data();
}

QVector<QVector<long>> SaveRawArray::GetAsVector() const
{
    QVector<QVector<long>> rows;
    rows.reserve(int(mRows.size()));
    for (const auto& row : mRows) {
        QVector<long> values(DABLO_RawValues);
        for (int i = 0; i < DABLO_RawValues; ++i)
            values[i] = static_cast<long>(row[i]);
        rows.append(values);
    }
    return rows;
}
