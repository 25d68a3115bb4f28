#pragma once

/*
 * The C interface of the Orvo restore library.
 *
 * b936c189c9b1b0ec4 restores the Orvo at the device path (its "DevicePath", the sysfs path of
 * its USB device) from a restore file handed over whole (format: README.md beside this
 * header). It returns
 *   NYVEL_RESTORE_OK (0)                 the memory image is written back;
 *   NYVEL_RESTORE_DISCONNECTED (1)       no Orvo is connected at the device path;
 *   NYVEL_RESTORE_SERIAL_MISMATCH (20)   the file was made for another serial number;
 *   NYVEL_RESTORE_CORRUPTED (21)         the data are not a whole, intact restore file;
 *   NYVEL_RESTORE_NOT_RESTORABLE (22)    the instrument cannot take the file's image;
 *   NYVEL_RESTORE_INVALID_ARGUMENT (2)   a null text.
 * On the bench, a test makes it answer a code of its choice with the Orvo control interface:
 * SetResult(devicePath, "b936c189c9b1b0ec4", code).
 * After a failure, b5ae189db26b2a1b("LastError") describes it; the text belongs to the library
 * and stays valid until the next call. Other keys answer an empty text.
 */

#ifdef __cplusplus
extern "C" {
#endif

enum {
    NYVEL_RESTORE_OK = 0,
    NYVEL_RESTORE_DISCONNECTED = 1,
    NYVEL_RESTORE_INVALID_ARGUMENT = 2,
    NYVEL_RESTORE_SERIAL_MISMATCH = 20,
    NYVEL_RESTORE_CORRUPTED = 21,
    NYVEL_RESTORE_NOT_RESTORABLE = 22
};

int b936c189c9b1b0ec4(
    const char* serialNumber, const unsigned char* data, int size, const char* devicePath);
const char* b5ae189db26b2a1b(const char* key);

#ifdef __cplusplus
}
#endif
