#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <cstdio>

#include "host/apartment.h"

namespace {

// Windows can swallow a fault inside a window procedure, and the test would then go on and pass.
LONG CALLBACK EndOnFault(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    if (record.ExceptionCode >> 28 != 0xC) return EXCEPTION_CONTINUE_SEARCH;
    std::printf("CRASH: exception 0x%08lX at %p\n", record.ExceptionCode, record.ExceptionAddress);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int count, char** arguments) {
    AddVectoredExceptionHandler(TRUE, EndOnFault);
    const host::Apartment apartment;
    return doctest::Context(count, arguments).run();
}
