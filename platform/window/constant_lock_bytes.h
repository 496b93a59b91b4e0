/*
 * Presents a fixed range of bytes to OLE as a read-only ILockBytes. Reads are cut to what the
 * range holds, while writing, resizing and region locks are refused. The object does not own the
 * bytes, which must outlive it.
 */
#pragma once

#include <objidl.h>

#include <algorithm>

#include "platform/com/object.h"
#include "platform/formats/byte_reader.h"

namespace folvane {

// Lets OLE read a compound file where it lies in the DLL, without a copy.
class ConstantLockBytes final : public ComObject<ILockBytes> {
public:
    explicit ConstantLockBytes(Bytes bytes) : bytes_(bytes) {}

    STDMETHODIMP ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG wanted, ULONG* read) override {
        // Of 100 bytes, a read of 20 at offset 90 gets 10 and one at offset 200 gets none. Both
        // succeed, so only the count tells.
        const Bytes rest = bytes_.subspan(std::min<ULONGLONG>(offset.QuadPart, bytes_.size()));
        const ULONG size = std::min<ULONG>(wanted, rest.size());
        std::copy_n(rest.data(), size, static_cast<uint8_t*>(buffer));
        if (read) *read = size;
        return S_OK;
    }

    // Ignores the flags: the name stays null, which leaves the caller nothing to free.
    STDMETHODIMP Stat(STATSTG* status, DWORD) override {
        *status = {};
        status->type = STGTY_LOCKBYTES;
        status->cbSize.QuadPart = bytes_.size();
        status->grfMode = STGM_READ;
        return S_OK;
    }

    STDMETHODIMP WriteAt(ULARGE_INTEGER, const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
    STDMETHODIMP Flush() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }

private:
    const Bytes bytes_;
};

}  // namespace folvane
