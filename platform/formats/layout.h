// The stored layout record: one block for a window or a designer's object, then one for each control.
#pragma once

#include <windows.h>

#include <array>

#include "platform/formats/object_data.h"
#include "platform/formats/small_list.h"

namespace folvane {

enum class ControlType : uint8_t { CommandButton = 4, Window = 13, OleContainer = 38, NamedByProgId = 0xFF };
enum class Border : uint8_t { FixedDialog = 3 };
enum class StartPosition : uint8_t { CentreOfScreen = 2 };

// In twips, 1440 to the inch.
template <class Number>
struct Box {
    Number left, top, width, height;
};

// A property is stored only where it differs from the platform's default. Texts are in kStoredCodePage.
struct Block {
    std::string_view name{};
    ControlType type{};

    std::optional<std::string_view> caption{};

    // A window's. Nothing reads the three that go by their codes.
    std::optional<std::array<uint8_t, 4>> property19{};
    std::optional<Border> border{};
    std::optional<std::array<uint8_t, 4>> property23{};
    std::optional<std::string_view> property24{};
    std::optional<uint8_t> maximiseButton{};
    std::optional<uint8_t> minimiseButton{};
    std::optional<Box<int32_t>> clientArea{};
    std::optional<uint8_t> taskBarButton{};
    std::optional<StartPosition> startPosition{};

    // A control's.
    std::optional<Box<int16_t>> bounds{};
    std::optional<int16_t> tabIndex{};
    std::optional<std::string_view> oleClass{};
    std::optional<ObjectData> objectData{};

    // A designer's object's.
    std::string_view progId{};
    std::array<uint8_t, 27> designerBytes{};
    std::optional<int32_t> left{}, top{}, width{}, height{};
};

inline constexpr size_t kMostControls = 8;

struct Layout {
    GUID layoutId{};
    GUID interfaceId{};
    CLSID classId{};
    Block root{};
    SmallList<Block, kMostControls> controls{};
};

// A 16-bit count, the bytes, and a zero that the count leaves out.
void Transfer(auto& stream, std::string_view& text) {
    uint16_t length = text.size();
    stream.Value(length);
    stream.Run(text, length);
    stream.Constant('\0');
}

// Properties stand in ascending order of code. One that is not listed here has no known length, so it
// damages the record.
void TransferProperties(auto& stream, Block& block) {
    const auto property = [&stream](uint8_t code, auto& value) {
        if (!stream.Present(code, value)) return;
        if constexpr (requires { Transfer(stream, *value); }) {
            Transfer(stream, *value);
        } else {
            stream.Value(*value);
        }
    };
    switch (block.type) {
    case ControlType::Window:
        property(0x01, block.caption);
        property(0x19, block.property19);
        property(0x22, block.border);
        property(0x23, block.property23);
        property(0x24, block.property24);
        property(0x26, block.maximiseButton);
        property(0x27, block.minimiseButton);
        property(0x35, block.clientArea);
        property(0x44, block.taskBarButton);
        property(0x46, block.startPosition);
        break;
    case ControlType::CommandButton:
        property(0x01, block.caption);
        property(0x04, block.bounds);
        property(0x11, block.tabIndex);
        break;
    case ControlType::OleContainer:
        property(0x03, block.bounds);
        property(0x0F, block.tabIndex);
        property(0x11, block.oleClass);
        property(0x2D, block.objectData);
        break;
    case ControlType::NamedByProgId:
        Transfer(stream, block.progId);
        stream.Value(block.designerBytes);
        property(0x07, block.left);
        property(0x08, block.top);
        property(0x09, block.width);
        property(0x0A, block.height);
        break;
    default: stream.Require(false);
    }
}

void TransferBlock(auto& stream, uint8_t controlNumber, Block& block) {
    constexpr uint8_t kEndOfBlock = 0xFF;
    stream.Counted([&] {
        stream.Constant(controlNumber);
        Transfer(stream, block.name);
        stream.Value(block.type);
        TransferProperties(stream, block);
        stream.Constant(kEndOfBlock);
    });
}

void Transfer(auto& stream, Layout& layout) {
    constexpr std::array<uint8_t, 4> kLeadIn{0xFF, 0xCC, 0x31, 0x00};
    constexpr std::array<uint8_t, 36> kReserved{};
    constexpr uint8_t kFirstControl = 1, kEndOfControls = 2, kNextControl = 3, kEndOfRecord = 4;

    uint8_t controlCount = layout.controls.size();
    stream.Constant(kLeadIn);
    stream.Value(controlCount);
    stream.Require(layout.controls.Resize(controlCount));
    stream.Value(layout.layoutId);
    stream.Value(layout.interfaceId);
    stream.Value(layout.classId);
    stream.Constant(kReserved);
    stream.Counted([&] {
        uint8_t number = 0;
        TransferBlock(stream, number, layout.root);
        for (Block& control : layout.controls) {
            stream.Constant(number == 0 ? kFirstControl : kNextControl);
            TransferBlock(stream, ++number, control);
        }
        if (number > 0) stream.Constant(kEndOfControls);
        stream.Constant(kEndOfRecord);
    });
}

}  // namespace folvane
