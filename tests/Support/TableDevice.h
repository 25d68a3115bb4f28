#pragma once

#include <QString>
#include <cstdint>

namespace QuillonTest {

// The handle of a table family's SDK whose table path is the path; null when there is none.
// Table is the family's traits.
template <class Table> typename Table::Device* TableDevice(const QString& path)
{
    typename Table::Device** devices = nullptr;
    std::uint32_t count = 0;
    Table::GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (Table::SingleTest::GetOption(Table::cTablePathKey, devices[i]) == path)
            return devices[i];
    }
    return nullptr;
}

} // namespace QuillonTest
