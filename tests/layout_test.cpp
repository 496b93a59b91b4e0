// The stored records are what the DLL works from: changed ones change it, and damaged ones do no harm.
#include "platform/formats/layout.h"

#include "tests/support/fixture.h"
#include "tests/support/patch.h"

namespace test {
namespace {

using namespace std::string_view_literals;

// Offsets in the window's record.
constexpr size_t kWindowBlock = 93, kCancelBlock = 169, kOkBlock = 212, kOleBlock = 251;
constexpr size_t kObjectData = kOleBlock + 43, kCompoundFile = kObjectData + 24, kLength = 2313537;

TEST_CASE_FIXTURE(Fixture, "the window is built from its record") {
    char* const record = WindowLayoutIn(dll).data();
    const Patch caption(record + kWindowBlock + 20,
                        "\xB4\xB0\xBF\xDA"
                        "abc");
    const Patch border(record + kWindowBlock + 34, "\2");
    const Patch startPosition(record + kWindowBlock + 73, "\0"sv);
    const Patch cancelLeft(record + kCancelBlock + 30, "\x96\x00"sv);
    const Patch okTabIndex(record + kOkBlock + 35, "\5");
    connect->Show();

    POINT corner{};
    ClientToScreen(AddInWindow(), &corner);
    CHECK(corner.x == 145);
    CHECK(corner.y == 129);
    CHECK(TextOf(AddInWindow()) == L"窗口abc");
    CHECK((GetWindowLongW(AddInWindow(), GWL_STYLE) & WS_THICKFRAME) != 0);
    CHECK(AreaIn(AddInWindow(), CancelButton()).left == 10);
    CHECK(Children(AddInWindow()) == std::vector{CancelButton(), Container(), OkButton()});
}

TEST_CASE_FIXTURE(Fixture, "a damaged record makes the load fail") {
    const struct {
        const char* what;
        size_t offset;
        std::string_view bytes;
    } cases[] = {
        {"lead-in", 1, "\xCD"},
        {"too few controls", 4, "\2"},
        {"too many controls", 4, "\xFF"},
        {"layout identifier", 5, "\1"},
        {"class identifier", 37, "\1"},
        {"rest length", 89, "\xFF\xFF\xFF\xFF"},
        {"block length", kCancelBlock, "\x29"},
        {"control number", kOkBlock + 4, "\1"},
        {"name length", kOkBlock + 5, "\xFF\xFF"},
        {"control type", kOkBlock + 16, "\x63"},
        {"property code", kOkBlock + 17, "\2"},
        {"half a Chinese character", kOkBlock + 22, "a\xB6"},
        {"separator", kOkBlock - 1, "\2"},
        {"object header's length", kObjectData, "\x19"},
        {"compound file's length", kObjectData + 2, "\xF0\xFF\xFF\xFF"},
        {"trailer", kLength - 1, "\3"},
    };
    char* const record = WindowLayoutIn(dll).data();
    for (const auto& [what, offset, bytes] : cases) {
        INFO(std::string(what));
        const Patch damage(record + offset, bytes);
        CHECK(connect->Show() == S_OK);
        CHECK(Displayed() == -1);
        CHECK(ThreadWindows().empty());
    }
    connect->Show();
    CHECK(AddInVisible());
}

TEST_CASE_FIXTURE(Fixture, "a compound file that OLE refuses leaves the container empty") {
    const Patch signature(WindowLayoutIn(dll).data() + kCompoundFile, "junk");
    ConnectIn(2);
    Settle();
    CHECK(AddInVisible());
    const auto pixels = PixelsOnScreen(Container());
    CHECK(pixels == std::vector(145 * 169, PixelsOnScreen(AddInWindow()).at(0)));
}

TEST_CASE_FIXTURE(Fixture, "Connect is made from the designer's data and the registration record") {
    const std::string_view designerData = "\x16\0MSAddnDr"sv,
                           classRecord = "\2\0\0\0\1\0\0\0\xE0\xA0\x2F\xCE"sv;
    char* place = nullptr;
    SUBCASE("another designer's object") {
        place = Find(dll, designerData) + 2;
    }
    SUBCASE("an object number that does not exist") {
        place = Find(dll, classRecord) + 4;
    }
    SUBCASE("a chain of classes that runs in a circle") {
        place = Find(dll, classRecord) - 12;
    }
    const Patch damage(place, "\x58");
    CHECK(dll.Create<_Connect>().Get() == nullptr);
}

// In the DLL other data follows the record, so only here can a read past its end be seen.
TEST_CASE("the reader stays inside a record that is cut short anywhere") {
    const Dll dll;
    const auto record = WindowLayoutIn(dll);
    constexpr size_t kPage = 4096, kRoom = (kLength / kPage + 1) * kPage;
    std::vector<char> memory(kRoom + 2 * kPage);
    char* const end = memory.data() + kRoom + (kPage - reinterpret_cast<uintptr_t>(memory.data()) % kPage);
    const Protection fence({end, kPage}, PAGE_NOACCESS);

    const auto read = [&](size_t length) {
        std::copy_n(record.data(), length, end - length);
        folvane::Layout layout;
        return folvane::ReadRecord({reinterpret_cast<uint8_t*>(end - length), length}, layout);
    };
    for (size_t length = 0; length <= kCompoundFile + 1; ++length) CHECK(FAILED(read(length)));
    for (size_t length = kLength - 5; length < kLength; ++length) CHECK(FAILED(read(length)));
    CHECK(read(kLength) == S_OK);
}

}  // namespace
}  // namespace test
