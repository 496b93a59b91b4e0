// The least that this toolchain makes of a DLL.
extern "C" __declspec(dllexport) void Nothing() {}
