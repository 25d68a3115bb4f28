#pragma once

// Opens the Dablo SDK's private raw-data access for its lifetime.
class DabloBackDoor
{
public:
    explicit DabloBackDoor(int device);
    ~DabloBackDoor();
    DabloBackDoor(const DabloBackDoor&) = delete;
    DabloBackDoor& operator=(const DabloBackDoor&) = delete;

private:
    int mDevice;
};
