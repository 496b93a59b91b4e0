"""vesk.dll as a file, read by programs that are not ours: pefile and olefile."""

import io
import struct
import subprocess
import tempfile
import unittest
import uuid
from pathlib import Path

import olefile
import pefile

DLL = pefile.PE("vesk.dll")
WINE = Path(__file__).parent.parent / "scripts" / "wine"


def guid(text):
    return uuid.UUID(text).bytes_le


def u16(*numbers):
    return struct.pack(f"<{len(numbers)}H", *(number & 0xFFFF for number in numbers))


def u32(*numbers):
    return struct.pack(f"<{len(numbers)}I", *numbers)


def text(value):
    """As a layout record stores it."""
    return u16(len(value.encode("cp936"))) + value.encode("cp936") + b"\0"


LIBID = guid("0A7C09F4-F0EF-4D9F-AE3E-3B8F147DAA4E")
IID = guid("A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1")
DESIGNER = guid("AC0714F7-3D04-11D1-AE7D-00A0C90F26F4")
PAINTBRUSH = guid("0003000A-0000-0000-C000-000000000046")
LEAD_IN = b"\xFF\xCC\x31\x00"

(READ_ONLY,) = (section for section in DLL.sections if section.Name.rstrip(b"\0") == b".rdata")
CONSTANTS = READ_ONLY.get_data()
RESOURCES = {
    (str(kind.name or kind.id), name.id, language.id): DLL.get_data(
        language.data.struct.OffsetToData, language.data.struct.Size
    )
    for kind in DLL.DIRECTORY_ENTRY_RESOURCE.entries
    for name in kind.directory.entries
    for language in name.directory.entries
}


def constant(start, length):
    """The bytes in the DLL's read-only data that begin like this."""
    return CONSTANTS[CONSTANTS.index(start) :][:length]


class Image(unittest.TestCase):
    def test_a_32_bit_dll_that_needs_only_windows(self):
        self.assertEqual(DLL.FILE_HEADER.Machine, 0x14C)
        self.assertTrue(DLL.is_dll())
        self.assertFalse(READ_ONLY.IMAGE_SCN_MEM_WRITE)
        imported = {entry.dll.decode().lower().removesuffix(".dll") for entry in DLL.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imported, {"advapi32", "gdi32", "kernel32", "msvcrt", "ole32", "oleaut32", "user32"})

    def test_exports(self):
        exports = DLL.DIRECTORY_ENTRY_EXPORT
        self.assertEqual(exports.name, b"vesk.dll")
        self.assertEqual(
            [(symbol.ordinal, symbol.name) for symbol in exports.symbols],
            [(1, b"DllCanUnloadNow"), (2, b"DllGetClassObject"), (3, b"DllRegisterServer"), (4, b"DllUnregisterServer")],
        )

    def test_resources(self):
        self.assertEqual(set(RESOURCES), {("TYPELIB", 1, 0), ("_IID_CONNECT", 1, 0), ("16", 1, 0x0804)})
        self.assertEqual(RESOURCES["_IID_CONNECT", 1, 0], u32(16) + IID)

    def test_version_block(self):
        fixed = u32(0xFEEF04BD, 0x10000, 0x10000, 0, 0x10000, 0, 0, 0, 4, 2, 0, 0, 0)
        self.assertEqual(DLL.VS_FIXEDFILEINFO[0].__pack__(), fixed)
        variables, strings = DLL.FileInfo[0]
        self.assertEqual((variables.Key, strings.Key), (b"VarFileInfo", b"StringFileInfo"))
        self.assertEqual([variable.entry for variable in variables.Var], [{b"Translation": "0x0804 0x04b0"}])
        (table,) = strings.StringTable
        self.assertEqual(table.LangID, b"080404B0")
        self.assertEqual(
            [b"=".join(entry).decode() for entry in table.entries.items()],
            ["CompanyName=Folvane", "ProductName=Folvane", "FileVersion=1.00", "ProductVersion=1.00",
             "InternalName=vesk", "OriginalFilename=vesk.dll", "OLESelfRegister="],
        )

    def test_the_stored_data_is_the_same_at_every_build(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([WINE, Path("tools/write_stored_data.exe").resolve()], cwd=folder, check=True)
            written = list(Path(folder).iterdir())
            self.assertEqual(len(written), 5)
            for file in written:
                self.assertTrue(file.read_bytes() in bytes(DLL.__data__), file.name)


class TypeLibraryFile(unittest.TestCase):
    """What OLE does not show: imports that it cannot follow, and what is stored for the puts."""

    data = RESOURCES["TYPELIB", 1, 0]

    def segment(self, index):
        offset, length = struct.unpack_from("<2i", self.data, 0x54 + 2 * 4 + 16 * index)
        return self.data[offset : offset + length]

    def guid_at(self, offset):
        return str(uuid.UUID(bytes_le=self.segment(5)[offset : offset + 16])).upper()

    def imported_files(self):
        files, table, offset = {}, self.segment(2), 0
        while offset < len(table):
            library, locale, major, minor, size = struct.unpack_from("<2i3H", table, offset)
            name = table[offset + 14 :][: size >> 2].decode()
            files[offset] = (name, self.guid_at(library), locale, major, minor)
            offset += (14 + len(name) + 3) & ~3
        return files

    def type_of(self, described):
        """Follows pointers to an imported type and gives its identifier and file; None for any other type."""
        if described < 0:
            return None
        kind, _, target = struct.unpack_from("<2Hi", self.segment(9), described)
        if kind != 29:  # VT_USERDEFINED
            return self.type_of(target)
        _, file, identifier = struct.unpack_from("<3i", self.segment(1), target & ~3)
        return self.guid_at(identifier)[:8], self.imported_files()[file][0]

    def test_imported_libraries(self):
        self.assertEqual(
            list(self.imported_files().values()),
            [
                ("stdole2.tlb", "00020430-0000-0000-C000-000000000046", 0, 2, 0),
                ("VB6EXT.OLB", "EF404E00-EDA6-101A-8DAF-00DD010F7EBB", 0, 5, 3),
                ("MSO.DLL", "2DF8D04C-5BFA-101B-BDE5-00AA0044DE52", 0, 2, 2),
            ],
        )
        self.assertEqual(len(self.segment(1)), 4 * 12)  # four imported types

    def functions(self):
        offset = struct.unpack_from("<i", self.segment(0), 4)[0] + 4
        for _ in range(9):
            (size,) = struct.unpack_from("<H", self.data, offset)
            yield self.data[offset : offset + size]
            offset += size

    def test_the_words_that_only_windows_may_read(self):
        """The values are those that an IDL compiler (widl) writes for the same members."""
        self.assertEqual(
            list(struct.iter_unpack("<B7x2I72xI8x", self.segment(0))),
            [(0x34, 0x5800, 0x278, 0x00070002), (0x25, 0, 0xFFFFFFFF, 0)],
        )
        self.assertEqual(
            [struct.unpack_from("<I", function, 16)[0] for function in self.functions()],
            [0x14411, 0x00421, 0x34411, 0x20441, 0x54411, 0x40441, 0x60409, 0x70409, 0x84409],
        )
        names = self.segment(7)
        self.assertEqual(names[names.index(b"Show") - 12 :][:4], u32(0))

    def test_last_parameters_and_help_contexts(self):
        found = []
        for function in self.functions():
            (count,) = struct.unpack_from("<H", function, 20)
            help_context = struct.unpack_from("<I", function, 24)[0] if len(function) > 24 + 12 * count else 0
            if count:
                described, name, _ = struct.unpack("<3i", function[-12:])
                found.append((self.type_of(described), name != -1, help_context))
        root, source, entry = ("0002E100", "VB6EXT.OLB"), ("0002E197", "VB6EXT.OLB"), ("000C0308", "MSO.DLL")
        self.assertEqual(
            found,
            [(None, True, 0), (None, False, 0), (root, True, 0), (root, False, 0),
             (source, True, 0xFFFFFFFF), (source, False, 0xFFFFFFFF), (entry, False, 0)],
        )


class Records(unittest.TestCase):
    def assert_stored(self, record, length):
        self.assertEqual(len(record), length)
        self.assertEqual(constant(record[:21], length).hex(" "), record.hex(" "))

    def test_server_registration(self):
        def field(length, value):
            return u32(length) + value.encode("cp936") + b"\0"

        add_in = (
            field(54, r"HKEY_CURRENT_USER\Software\Microsoft\Visual Basic\6.0") + field(9, "Dunstrel")
            + field(23, "这是一个例子，请勿模仿") + u32(5) + field(9, "Dunstrel") + field(5, "vesk") + u32(1, 0, 0, 0)
        )
        items = {
            0x00: u32(0x58, 0x30, 0x50, 0x38) + LIBID + u32(0) + u16(0, 1, 0),
            0x30: b"Folvane\0",
            0x38: b"Sample AddIn Project\0",
            0x58: u32(0, 0x140, 0, 2, 1) + guid("CE2FA0E0-3FD8-4A74-9022-B917CD04B694") + u32(1, 0x148, 0, 0, 0)
            + bytes([0, 2]) + u16(0, 0, 1) + u32(0xA0),
            0xA0: DESIGNER + u32(140) + add_in,
            0x140: b"Connect\0",
            0x148: IID,
        }
        record = b""
        for offset, item in items.items():
            record = record.ljust(offset, b"\0") + item
        self.assert_stored(record, 344)

    def test_designer_instance_data(self):
        self.assert_stored(
            LEAD_IN + b"\0" + guid("19410612-2077-422C-9327-31B9B12A75F4") + guid("9273D3A4-6613-4425-94CF-40A9D3B857EF")
            + guid("31D9DD8E-4760-464E-A6F0-8B1BE49217FF") + bytes(36) + u32(94, 89) + b"\0" + text("Connect")
            + b"\xFF" + text("MSAddnDr.AddInInstance")
            + bytes.fromhex("02 73 63 00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF 4C 42 0D 00 00 00 00 00")
            + b"\x07" + u32(1740) + b"\x08" + u32(1545) + b"\x09" + u32(6585) + b"\x0A" + u32(9945) + b"\xFF\x04",
            183,
        )

    def test_two_designer_component_entries(self):
        identifiers = (
            guid("92B343F0-EF1F-4203-8656-2B2E0DC78BEF") + guid("7D36A808-E3FA-402D-85E5-0171A320AFFA")
            + guid("31D9DD8E-4760-464E-A6F0-8B1BE49217FF") + guid("A3E8517B-705C-4368-89D0-807679E53096")
        )
        self.assertEqual(CONSTANTS.count(identifiers), 2)
        self.assertTrue(rb"C:\Program Files\Common Files\designer\MSADDNDR.DLL" in CONSTANTS)

    def test_window_layout(self):
        window = (
            u32(75) + b"\0" + text("frmAddIn") + b"\x0D\x01" + text("Folvane") + b"\x19\x01\x00\x42\x00\x22\x03"
            + b"\x23\xFF\xFF\xFF\xFF\x24" + text("Form1") + b"\x26\0\x27\0\x35" + u32(2175, 1935, 5055, 2670)
            + b"\x44\0\x46\x02\xFF"
        )
        cancel = u32(42) + b"\1" + text("CancelButton") + b"\4\1" + text("取消") + b"\4" + u16(3360, 720, 1215, 375)
        ok = u32(38) + b"\2" + text("OKButton") + b"\4\1" + text("确定") + b"\4" + u16(3360, 240, 1215, 375)
        container = (
            u32(2313284) + b"\3" + text("OLE1") + b"\x26\x03" + u16(600, 0, 2175, 2535) + b"\x0F" + u16(2)
            + b"\x11" + text("Paint.Picture") + b"\x2D"
            + struct.pack("<HIQQH", 24, 2313216, 0x01C6248D74AA8A00, 0x01C6248DB2D2B5A0, 0)
        )
        before_file = (
            LEAD_IN + b"\3" + guid("8E56A06C-2AC2-44C1-80FE-6DAE0E729AEE") + guid("88672B0B-D4A0-4D4D-BCA7-B7F778850881")
            + guid("33AD4F3A-6699-11CF-B70C-00AA0060D393") + bytes(36) + u32(2313537 - 89) + window
            + b"\1" + cancel + b"\x11\1\0\xFF" + b"\3" + ok + b"\x11\0\0\xFF" + b"\3" + container
        )
        self.assert_stored(before_file, 2313537 - 2313216 - 3)
        self.assertEqual(constant(before_file, 2313537)[-3:], b"\xFF\x02\x04")


class Picture(unittest.TestCase):
    file = constant(olefile.MAGIC, 2313216)
    storage = olefile.OleFileIO(io.BytesIO(file), raise_defects=olefile.DEFECT_UNSURE)
    native = storage.openstream("\x01Ole10Native").read()
    pixels = native[4 + 54 :][:1145676]
    bitmap = u32(40, 790, 483) + u16(1, 24) + u32(0, 1145676, 0, 0, 0, 0) + pixels

    def test_compound_file(self):
        self.assertEqual(
            self.file[8:512],
            bytes(16) + u16(0x3E, 3, 0xFFFE, 9, 6, 0, 0, 0) + u32(0, 36, 1, 0, 4096, 2, 1, 0xFFFFFFFE, 0)
            + u32(0, *range(4, 21), *range(2261, 2279)) + b"\xFF" * 4 * 73,
        )
        self.assertNotIn(olefile.FREESECT, self.storage.fat)
        self.assertEqual(self.storage.root.clsid, "0003000A-0000-0000-C000-000000000046")
        none = olefile.NOSTREAM
        self.assertEqual(
            [(e.name, e.size, e.isectStart, e.sid_left, e.sid_right, e.sid_child, e.createTime, e.modifyTime)
             for e in self.storage.direntries if e],
            [
                ("Root Entry", 192, 3, none, none, 2, 0, 0x01C6248DB2D2B5A0),
                ("\x01Ole", 20, 0, none, none, none, 0, 0),
                ("\x01CompObj", 77, 1, 1, 3, none, 0, 0),
                ("\x02OlePres000", 1145860, 21, none, 4, none, 0, 0),
                ("\x01Ole10Native", 1145764, 2279, none, none, none, 0, 0),
            ],
        )

    def test_streams(self):
        metafile = (
            u16(1, 9, 0x300) + u32(572897) + u16(0) + u32(572871) + u16(0)
            + u32(4) + u16(0x0103, 8) + u32(5) + u16(0x020C, -483, 790) + u32(5) + u16(0x020B, 0, 0)
            + u32(572871) + u16(0x0B41) + u32(0x00CC0020) + u16(483, 790, 0, 0, -483, 790, 0, 0) + self.bitmap
            + u32(3) + u16(0)
        )
        expected = {
            "\x01Ole": u32(0x02000001, 0, 0, 0, 0),
            "\x01CompObj": u32(0xFFFE0001, 0xA03, 0xFFFFFFFF) + PAINTBRUSH + (u32(7) + b"PBrush\0") * 3
            + u32(0x71B239F4, 0, 0, 0),
            "\x02OlePres000": u32(0xFFFFFFFF, 3, 4, 1, 0xFFFFFFFF, 2, 0, 20902, 12779, 1145794) + metafile
            + bytes(18) + u32(0x494E414E, 0),
            "\x01Ole10Native": u32(1145760) + b"BM" + u32(1145730, 0, 54) + self.bitmap + bytes(30),
        }
        for name, contents in expected.items():
            self.assertTrue(self.storage.openstream(name).read() == contents, repr(name))

    def test_figure(self):
        places = {}
        for y in range(483):
            row = self.pixels[(482 - y) * 2372 :][:2372]
            self.assertEqual(row[2370:], b"\0\0")
            for x in range(790):
                places.setdefault(row[3 * x : 3 * x + 3].hex(), set()).add((x, y))
        self.assertEqual(set(places), {"ffffff", "000000", "00ff00"})

        def box(points):
            xs, ys = zip(*points)
            return min(xs), max(xs), min(ys), max(ys)

        black, green = places["000000"], places["00ff00"]
        self.assertEqual(box(black), (5, 132, 8, 161))
        self.assertEqual(box((x, y) for x, y in black if y < 72), (22, 121, 8, 71))  # the head, so it is upright
        self.assertTrue(all(45 <= x <= 80 and 88 <= y <= 116 for x, y in green))
        self.assertGreater(len(green), 350)


if __name__ == "__main__":
    unittest.main()
