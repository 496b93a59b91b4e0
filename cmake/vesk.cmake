# add_guest_dll(NAME SOURCE...): a DLL fit to live in someone else's process.
function(add_guest_dll name)
    add_library(${name} MODULE ${ARGN})
    # Linked as C, so that any use of the C++ runtime is an error: that runtime leaks at every unload.
    set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
    target_compile_options(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti>"
        "$<$<COMPILE_LANGUAGE:CXX>:-fno-asynchronous-unwind-tables;-ffunction-sections>")
    # With sections aligned to pages, the loader maps the picture instead of reading it.
    target_link_options(${name} PRIVATE -s -Wl,--gc-sections,--file-alignment=4096,--no-insert-timestamp)
endfunction()

# Or CMake would add that runtime to a C link after all. The programs get it from the C++ driver.
set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "")

file(GLOB_RECURSE sources CONFIGURE_DEPENDS server/*.cpp addin/*.cpp window/*.cpp platform/*.cpp)
add_guest_dll(vesk ${sources} server/vesk.def resources/vesk.rc)

# Ahead of ole32, so that GetErrorInfo and its kin are imported from their documented home.
target_link_libraries(vesk PRIVATE oleaut32)
add_dependencies(vesk stored_data)
set_source_files_properties(server/root_description.cpp resources/vesk.rc PROPERTIES
    INCLUDE_DIRECTORIES "${stored_data}"
    OBJECT_DEPENDS "${stored_files}")
